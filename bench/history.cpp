// What the study history costs the game. Each case runs in a scratch run
// folder made from the built one (its history never touches build/run):
//   BM_BusiestFrame/0 and /1: the slot's busiest moment, headless with every
//     frame drawn, without a history and with one that keeps an answer on
//     every frame (far more than play gives it); counters mean_ms and
//     worst_ms (the game thread's frame, wall clock) and cpu_ms (the game
//     thread's own processor time a frame).
//   BM_StartUp/0 and /1: start-up from the settings to the main loop, with
//     an empty history and with one of 100,000 answers (the goal: at most
//     20 ms more); the time is the wall clock, cpu_ms the game thread's
//     processor time, summary_ms when the history page's figures were ready.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

#include "bench_game.h"
#include "busiest_moment.h"
#include "core/codes.h"
#include "core/scene_state.h"
#include "history/history.h"
#include "quiz/question_screen.h"
#include "shell/shell_state.h"
#include "slot/reels.h"

namespace fs = std::filesystem;

namespace {

constexpr int history_answers = 100000;
constexpr int measured_frames = 240;

using Clock = std::chrono::steady_clock;

double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A run folder whose system files link to the built ones; removed at the end.
class ScratchRun {
public:
    ScratchRun() : previous_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "rw_history_bench_XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        const fs::path built(REELWISE_RUN_DIR);
        fs::create_directories(root_ / "system");
        for (const fs::directory_entry& e : fs::directory_iterator(built / "system")) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("save_") || name.starts_with("history") || name.starts_with(".")) continue;
            fs::create_symlink(e.path(), root_ / "system" / name);
        }
        for (const char* folder : {"questions", "bgm", "img"})
            if (fs::exists(built / folder)) fs::copy(built / folder, root_ / folder, fs::copy_options::recursive);
        fs::current_path(root_);
    }
    ~ScratchRun() {
        history::close_history();
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    ScratchRun(const ScratchRun&) = delete;
    ScratchRun& operator=(const ScratchRun&) = delete;

private:
    fs::path root_;
    fs::path previous_;
};

// A history of `answers` answers over the last 300 days, through the game's
// own writer so the file has the game's layout, then filled in bulk.
void write_history(int answers) {
    history::open_history();
    history::close_history();
    sqlite3* db = nullptr;
    sqlite3_open("system/history.db", &db);
    const long long today = std::chrono::duration_cast<std::chrono::hours>(
                                std::chrono::system_clock::now().time_since_epoch()).count() / 24;
    const std::string sql =
        "BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(answers / 10 - 1) +
        ") INSERT INTO games(started_at, ended_at, day, coins_paid, coins_won) SELECT"
        " (" + std::to_string(today) + " - i % 300) * 86400000, (" + std::to_string(today) +
        " - i % 300) * 86400000 + 30000, " + std::to_string(today) + " - i % 300, 5, 0 FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(answers - 1) +
        ") INSERT INTO answers(game_id, answered_at, day, set_name, question, answer, choice, outcome, answer_ms,"
        " quick, review, reversed) SELECT i / 10 + 1, (" + std::to_string(today) + " - (i / 10) % 300) * 86400000,"
        " " + std::to_string(today) + " - (i / 10) % 300, 'set ' || (i % 12), 'question number ' || i,"
        " 'answer ' || i, 'answer ' || i, CASE WHEN i % 4 = 0 THEN 'wrong' ELSE 'right' END, 1200, i % 2, 0, 0"
        " FROM n; COMMIT;";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void BM_BusiestFrame(benchmark::State& state) {
    const bool with_history = state.range(0) == 1;
    ScratchRun run;
    if (!bench::start_bench_game(true, true, false)) {
        state.SkipWithError("the game did not start");
        return;
    }
    if (!with_history) history::close_history();
    core::set_scene(scene_code::result);
    slot::enter_scene(scene_code::result);
    double total = 0;
    double worst = 0;
    long long frames = 0;
    const double cpu_start = thread_cpu_ms();
    for (auto _ : state) {
        for (int i = 0; i < measured_frames; ++i) {
            bench::busiest_moment();
            const Clock::time_point start = Clock::now();
            if (with_history) quiz::keep_in_history(2);
            shell::main_loop_frame();
            const double ms = ms_since(start);
            total += ms;
            worst = std::max(worst, ms);
            ++frames;
        }
    }
    const double cpu = thread_cpu_ms() - cpu_start;
    history::close_history();
    DxLib_End();
    state.counters["cpu_ms"] = cpu / static_cast<double>(std::max(frames, 1LL));
    state.counters["mean_ms"] = total / static_cast<double>(std::max(frames, 1LL));
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_BusiestFrame)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StartUp(benchmark::State& state) {
    ScratchRun run;
    if (state.range(0) == 1) write_history(history_answers);
    double summary_ms = 0;
    double cpu = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const double cpu_start = thread_cpu_ms();
        if (!bench::start_bench_game(true, false, false)) {
            state.SkipWithError("the game did not start");
            return;
        }
        state.SetIterationTime(ms_since(start) / 1000.0);
        cpu += thread_cpu_ms() - cpu_start;
        history::Summary s;
        while (!history::latest_summary(&s) && ms_since(start) < 10000) usleep(200);
        summary_ms = ms_since(start);
        history::close_history();
        DxLib_End();
    }
    state.counters["summary_ms"] = summary_ms;
    state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
