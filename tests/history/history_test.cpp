// The study history through the real game: games on two simulated days land
// in system/history.db and on the history page after the nine past
// questions; a damaged, locked or full history never stops the game or its
// save; the export writes every answer as CSV.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "quiz/quiz_state.h"
#include "core/codes.h"
#include "core/scene_state.h"
#include "core/screen.h"
#include "history/history.h"
#include "kit/kit_run.h"
#include "question_bank/question_bank_state.h"
#include "shell/command_line.h"
#include "shell/shell_state.h"
#include "support/game_driver.h"

namespace fs = std::filesystem;

namespace {

// 2026-12-01 10:00 UTC; the tests run on UTC days.
constexpr long long first_day_seconds = 1796119200;
constexpr long long day_seconds = 86400;
constexpr size_t save_size = 273904;
// Answers of the set named here are always given wrong: it must come first.
constexpr const char* weak_set = "colours";
constexpr const char* weak_file = "colours.txt";

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A connection of the test's own to the game's history.
class Db {
public:
    explicit Db(const fs::path& path) { sqlite3_open(path.c_str(), &db_); sqlite3_busy_timeout(db_, 5000); }
    ~Db() { sqlite3_close(db_); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    long long number(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        long long v = -1;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            v = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return v;
    }
    bool run(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
};

class History : public GameDriver {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        folder.write("system/sys.txt", sys_txt(7, 0));
        folder.write("questions/animals.txt", sample_questions);
        folder.write("questions/colours.txt", "red\naka\nblue\nao\nwhite\nshiro\nblack\nkuro\n");
    }
    void TearDown() override {
        unsetenv("REELWISE_WALL_CLOCK");
        history::close_history();
    }
    // A run of the game that starts on day `day` (0 the first) at 10:00.
    void start_run(int day) {
        setenv("REELWISE_WALL_CLOCK", std::to_string(first_day_seconds + day * day_seconds).c_str(), 1);
        start_headless_kit();
        start_game_headless();
        reach_hub();
    }
    // One game from the hub back to the hub: the first answer of the game
    // and every answer of the weak set wrong, the others right.
    void play_game() {
        start_game_by_key();
        bool first = true;
        while (core::scene_state.scene <= scene_code::third_question) {
            const question_bank::State& b = question_bank::state;
            const std::string set = kit::to_utf8(b.listed_names[b.current_set - 1].c_str());
            const bool right = !first && set != weak_file;
            answer(right);
            ++(right ? rights : wrongs);
            ++asked[set.substr(0, set.size() - 4)];
            first = false;
            if (core::scene_state.scene <= scene_code::third_question) {
                ASSERT_TRUE(question_ready());
            }
            ASSERT_LT(rights + wrongs, 60);
        }
        leave_result();
    }
    // Through the exit screen to the end of the run: the save is written.
    void leave_through_exit() {
        click(100, 280);
        ASSERT_TRUE(runs_to_end(400));
    }
    // From the hub: the results, then Enter until the page after the nine.
    void open_history_page() {
        tap("2");
        ASSERT_TRUE(run_frames_until([] { return quiz::state.results.page_reveal == 20; }, 60));
        for (int turn = 0; turn < 9; ++turn) {
            tap("RETURN");
            ASSERT_TRUE(run_frames(3));
            ASSERT_TRUE(run_frames_until([] { return quiz::state.results.page_switch == 0; }, 60));
        }
        ASSERT_EQ(quiz::state.results.page, 9);
    }
    fs::path db_path() const { return folder.path() / "system/history.db"; }
    int drawn_at(int x, int y, const std::string& text) {
        return count_trace("DrawStringToHandle",
                           {std::to_string(x) + "\t" + std::to_string(y) + "\t" + text},
                           shell::state.frame_count - 1);
    }

    int rights = 0;
    int wrongs = 0;
    std::map<std::string, int> asked;
};

// Enter on a question answers with no row: a pass, kept as one, and not
// with the row of the wrong answer just before it.
TEST_F(History, APassIsKeptAsAPassWithoutARow) {
    start_run(0);
    start_game_by_key();
    answer(false);
    ASSERT_TRUE(question_ready());
    tap("RETURN");
    ASSERT_TRUE(run_frames(3));
    history::wait_for_writer();
    Db db(db_path());
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM answers"), 2);
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM answers WHERE outcome = 'wrong' AND choice <> ''"), 1);
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM answers WHERE outcome = 'pass' AND choice = ''"), 1);
}

TEST_F(History, TwoDaysOfPlayAddUpInTheDatabaseAndOnThePage) {
    start_run(0);
    play_game();
    start_run(1);
    play_game();
    history::wait_for_writer();
    {
        Db db(db_path());
        EXPECT_EQ(db.number("SELECT COUNT(*) FROM answers"), rights + wrongs);
        EXPECT_EQ(db.number("SELECT COUNT(*) FROM answers WHERE outcome = 'right'"), rights);
        EXPECT_EQ(db.number("SELECT COUNT(*) FROM answers WHERE outcome = 'wrong'"), wrongs);
        EXPECT_EQ(db.number("SELECT COUNT(*) FROM games WHERE ended_at >= started_at AND coins_paid = 5"), 2);
        EXPECT_EQ(db.number("SELECT COUNT(DISTINCT day) FROM games"), 2);
        EXPECT_EQ(db.number("SELECT COUNT(*) FROM answers WHERE choice = answer"), rights);
        EXPECT_EQ(db.number("SELECT COUNT(*) FROM answers WHERE game_id IS NULL"), 0);
        EXPECT_EQ(db.number("PRAGMA user_version"), 1);
    }
    history::Summary s;
    ASSERT_TRUE(history::latest_summary(&s));
    EXPECT_EQ(s.day_streak, 2);
    EXPECT_EQ(s.best_streak, 2);
    EXPECT_EQ(s.right_by_day[28] + s.right_by_day[29], rights);
    EXPECT_EQ(s.wrong_by_day[28] + s.wrong_by_day[29], wrongs);

    open_history_page();
    const int yo = core::screen.y_offset;
    EXPECT_EQ(drawn_at(90, yo + 282, "Study history"), 1);
    EXPECT_EQ(drawn_at(414, yo + 318, "2 days"), 1) << "the day streak";
    // Two days of bars at the right end of the chart, right below wrong.
    EXPECT_EQ(count_trace("DrawBox", "72,168,96", shell::state.frame_count - 1), 2);
    EXPECT_EQ(count_trace("DrawBox", "208,84,72", shell::state.frame_count - 1), 2);
    ASSERT_EQ(asked.size(), 2u) << "both sets were asked";
    EXPECT_EQ(drawn_at(90, yo + 464, weak_set), 1) << "the weakest set first";
    EXPECT_EQ(drawn_at(90, yo + 488, "animals"), 1);
    // The page number belongs to the nine past questions only.
    EXPECT_EQ(count_trace("DrawFormatStringToHandle", "846", shell::state.frame_count - 1), 0);
    tap("RETURN");
    ASSERT_TRUE(run_frames(3));
    EXPECT_EQ(quiz::state.results.page, 0) << "Enter after the history page brings the first page back";
}

TEST_F(History, ADamagedDatabaseIsKeptAsideAndANewOneBegins) {
    start_run(0);
    play_game();
    history::close_history();
    const std::string whole = read_text(db_path());
    ASSERT_GT(whole.size(), 8192u);
    folder.write("system/history.db", whole.substr(0, whole.size() / 2 + 100));
    testing::internal::CaptureStderr();
    start_run(1);
    rights = wrongs = 0;
    play_game();
    history::wait_for_writer();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("system/history.db was damaged"), std::string::npos) << said;
    EXPECT_NE(said.find("system/history.db.bad-1"), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(folder.path() / "system/history.db.bad-1"));
    Db db(db_path());
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM answers"), rights + wrongs);
    leave_through_exit();
    EXPECT_EQ(fs::file_size(folder.path() / "system/save_rwz.dat"), save_size);
}

TEST_F(History, ALockHeldByAnotherProgramIsWaitedOut) {
    start_run(0);
    history::close_history();
    Db other(db_path());
    ASSERT_TRUE(other.run("BEGIN IMMEDIATE"));
    // Standard error goes to a file that can be read while the game runs.
    const fs::path said_path = folder.path() / "said.txt";
    std::fflush(stderr);
    const int saved_stderr = dup(2);
    const int said_fd = open(said_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(said_fd, 2);
    close(said_fd);
    start_run(0);
    play_game();
    // The game went on while the writer waited; the lock is let go once the
    // writer has said why the answers wait.
    for (int waited = 0; waited < 300 && read_text(said_path).find("locked") == std::string::npos; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(other.run("COMMIT"));
    history::wait_for_writer();
    dup2(saved_stderr, 2);
    close(saved_stderr);
    const std::string said = read_text(said_path);
    EXPECT_NE(said.find("system/history.db is locked by another program"), std::string::npos) << said;
    EXPECT_EQ(other.number("SELECT COUNT(*) FROM answers"), rights + wrongs);
    EXPECT_EQ(other.number("SELECT COUNT(*) FROM games WHERE ended_at IS NOT NULL"), 1);
}

TEST_F(History, AFullDiskTurnsTheHistoryOffAndTheSaveIsStillWritten) {
    start_run(0);
    history::close_history();
    {
        // A long history whose newest rows lie beyond the size limit below.
        Db db(db_path());
        ASSERT_TRUE(db.run("INSERT INTO games(started_at, ended_at, day, coins_paid) VALUES(0, 1, 0, 5)"));
        ASSERT_TRUE(db.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                           "INSERT INTO answers(game_id, answered_at, day, set_name, question, answer, choice, outcome,"
                           " answer_ms, quick, review, reversed) SELECT 1, i, 0, 'old', printf('%.800c', 'q'), 'a',"
                           " 'a', 'right', 900, 0, 0, 0 FROM n"));
    }
    ASSERT_GT(fs::file_size(db_path()), 400000u);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 300000;
    testing::internal::CaptureStderr();
    start_run(0);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    play_game();
    history::wait_for_writer();
    play_game();
    leave_through_exit();
    history::close_history();
    setrlimit(RLIMIT_FSIZE, &saved);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot write system/history.db"), std::string::npos) << said;
    EXPECT_EQ(fs::file_size(folder.path() / "system/save_rwz.dat"), save_size);
    Db db(db_path());
    const long long kept = db.number("SELECT COUNT(*) FROM answers");
    EXPECT_GE(kept, 600) << "the history from before is whole";
    EXPECT_LE(kept, 600 + rights + wrongs);
}

TEST_F(History, ExportWritesEveryAnswerAsCsv) {
    folder.write("questions/animals.txt", "dog, the \"best\"\ninu\n");
    folder.write("questions/colours.txt", "red\naka\n");
    start_run(0);
    play_game();
    history::close_history();
    ASSERT_EQ(history::export_history((folder.path() / "out.csv").string()), 0);
    const std::string csv = read_text(folder.path() / "out.csv");
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "answered_at,set,question,answer,choice,outcome,answer_ms,quick,review,reversed,game\r");
    int rows = 0;
    while (std::getline(lines, line)) {
        ++rows;
        EXPECT_EQ(line.substr(0, 11), "2026-12-01 ") << line;
        EXPECT_EQ(line.back(), '\r');
    }
    EXPECT_EQ(rows, rights + wrongs);
    if (asked.count("animals")) {
        EXPECT_NE(csv.find(",\"dog, the \"\"best\"\"\",inu,"), std::string::npos) << csv;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(history::export_history((folder.path() / "no/such/folder/out.csv").string()), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write"), std::string::npos);
}

TEST(HistoryCommandLine, ExportTakesAFileName) {
    const char* argv[] = {"reelwise", "--export-history", "answers.csv"};
    const shell::CommandLine c = shell::parse_command_line(3, argv);
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.export_history, "answers.csv");
    const char* missing[] = {"reelwise", "--export-history"};
    EXPECT_FALSE(shell::parse_command_line(2, missing).ok);
}

}  // namespace
