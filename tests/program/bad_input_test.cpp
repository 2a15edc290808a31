// Bad input put there on purpose, through the real program: it starts, plays
// up to the hub, leaves through the exit screen, never hangs, and loses
// nothing already saved. Each case changes one thing in a complete run folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr size_t save_size = 273904;
constexpr size_t coins_at = 265760;
constexpr int32_t saved_coins = 1234;
// The title, the hub, then Backspace until the hub takes it: the exit screen
// saves and ends the program.
constexpr const char* keys = "130 down RETURN\n132 up RETURN\n260 down BACK\n262 up BACK\n300 down BACK\n302 up BACK\n"
                           "340 down BACK\n342 up BACK\n380 down BACK\n382 up BACK\n";
// The exit screen ends the program about 100 frames after Backspace.
constexpr int frame_limit = 600;
// Far longer than the run takes; a run that hangs is ended and fails.
constexpr int seconds_limit = 600;

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void write_bytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

int32_t coins_in(const std::string& save) {
    if (save.size() != save_size) return -1;
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(static_cast<unsigned char>(save[coins_at + k])) << (8 * k);
    return static_cast<int32_t>(v);
}

std::string save_with_coins() {
    std::string save(save_size, '\0');
    for (int k = 0; k < 4; ++k) save[coins_at + k] = static_cast<char>((saved_coins >> (8 * k)) & 0xFF);
    return save;
}

// root/run: the program beside a complete run folder (system/ linked to the
// built pictures and sounds, sample questions, bgm/, img/, a save with 1234
// coins); root/out: the script and the trace.
class ProgramRun {
public:
    ProgramRun() {
        std::string pattern = (fs::temp_directory_path() / "rw_program_XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        const fs::path built(REELWISE_RUN_DIR);
        fs::create_directories(run() / "system");
        fs::create_directories(out());
        std::error_code linked;
        fs::create_hard_link(built / "reelwise", run() / "reelwise", linked);
        if (linked) fs::copy_file(built / "reelwise", run() / "reelwise");
        for (const fs::directory_entry& e : fs::directory_iterator(built / "system")) {
            const std::string name = e.path().filename().string();
            // The learner's files (saves, the study history) are each run's own.
            if (name.starts_with("save_") || name.starts_with("history") || name.starts_with(".")) continue;
            fs::create_symlink(e.path(), run() / "system" / name);
        }
        for (const char* folder : {"questions", "bgm", "img"})
            fs::copy(built / folder, run() / folder, fs::copy_options::recursive);
        write_bytes(run() / "system/save_rwz.dat", save_with_coins());
        write_bytes(out() / "keys.input", keys);
    }
    ~ProgramRun() {
        std::error_code ignored;
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root_, ignored);
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    fs::path run() const { return root_ / "run"; }
    fs::path out() const { return root_ / "out"; }

    // The command line that starts the program, its trace going to `trace`.
    std::string command(const std::string& trace) const {
        return "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout " + std::to_string(seconds_limit) +
               " '" + (run() / "reelwise").string() + "' --headless --screen 1024x768 --frames " +
               std::to_string(frame_limit) +
               " --input '" + (out() / "keys.input").string() + "' --trace " + trace;
    }
    // Runs a bash script of these lines (by default: just the program); its exit status.
    int start(const std::string& script = "") const {
        write_bytes(out() / "run.sh", script.empty() ? command("'" + trace_path().string() + "'") : script);
        const std::string line = "bash '" + (out() / "run.sh").string() + "' > /dev/null 2>&1";
        const int status = std::system(line.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path trace_path() const { return out() / "trace.tsv"; }
    // Own copies in place of the links into the build and of the program's
    // second name, for a user who cannot reach the checkout (one in a
    // private folder) and so that nothing done to the run reaches the build.
    void copy_built_files() const {
        std::vector<fs::path> links;
        for (const fs::directory_entry& e : fs::directory_iterator(run() / "system"))
            if (e.is_symlink()) links.push_back(e.path());
        for (const fs::path& link : links) {
            const fs::path built = fs::read_symlink(link);
            fs::remove(link);
            fs::copy(built, link, fs::copy_options::recursive);
        }
        const fs::path program = run() / "reelwise";
        fs::remove(program);
        fs::copy_file(fs::path(REELWISE_RUN_DIR) / "reelwise", program);
    }
    bool trace_holds(const std::string& text) const {
        return read_bytes(trace_path()).find(text) != std::string::npos;
    }

private:
    fs::path root_;
};

enum class Saved { completed, failed };

struct BadInputCase {
    const char* name;
    std::function<void(const ProgramRun&)> put;
    Saved saved;
    // What the case left in the run folder is still there as it was.
    std::function<void(const ProgramRun&)> check_left_alone;
};

void corrupt(const fs::path& file, const std::string& bytes) {
    fs::remove(file);
    write_bytes(file, bytes);
}

void only_questions(const ProgramRun& p) {
    fs::remove_all(p.run() / "questions");
    fs::create_directories(p.run() / "questions");
}

class BadInput : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(BadInput, ThePlayerGetsToTheHubAndOutWithNothingLost) {
    const BadInputCase& c = GetParam();
    ProgramRun program;
    c.put(program);
    ASSERT_EQ(program.start(), 0) << "the program crashed or hung";
    EXPECT_TRUE(program.trace_holds("system/menupad01.png") || !fs::exists(program.run() / "system/menupad01.png"))
        << "the hub was never drawn";
    EXPECT_TRUE(program.trace_holds("\n300\t")) << "the run ended before the exit";
    if (c.saved == Saved::completed) {
        EXPECT_TRUE(program.trace_holds("Save completed."));
        EXPECT_FALSE(program.trace_holds("Save failed."));
        if (!fs::exists(program.run() / "system/save_rwz.dat.bad-1")) {
            EXPECT_EQ(coins_in(read_bytes(program.run() / "system/save_rwz.dat")), saved_coins);
        }
    } else {
        EXPECT_TRUE(program.trace_holds("Save failed."));
    }
    if (c.check_left_alone) c.check_left_alone(program);
}

using namespace std::string_literals;
const std::string png_head = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0\0\0\x01\0"s;
const std::string jpeg_head = "\xFF\xD8\xFF\xE0\0\x10JFIF\0"s;
const std::string wav_head = "RIFF\x24\x08\0\0WAVEfmt \x10\0\0\0"s;
const std::string mp4_head = "\0\0\0\x18" "ftypmp42"s;

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    ::testing::Values(
        BadInputCase{"every_system_picture_and_sound_missing",
                     [](const ProgramRun& p) {
                         for (const fs::directory_entry& e : fs::directory_iterator(p.run() / "system")) {
                             const std::string name = e.path().filename().string();
                             if (name != "sys.txt" && !name.starts_with("save_")) fs::remove(e.path());
                         }
                     },
                     Saved::completed, nullptr},
        BadInputCase{"corrupt_png_jpeg_wav_and_video_everywhere",
                     [](const ProgramRun& p) {
                         // Cut after their headers: each kind is recognised, then fails to decode.
                         for (const fs::directory_entry& e : fs::directory_iterator(p.run() / "system")) {
                             const std::string ext = e.path().extension().string();
                             if (ext == ".png") corrupt(e.path(), png_head);
                             if (ext == ".wav") corrupt(e.path(), wav_head);
                         }
                         for (const char* folder : {"img", "bgm", "questions/broken"}) {
                             write_bytes(p.run() / folder / "a.png", png_head);
                             write_bytes(p.run() / folder / "b.jpg", jpeg_head);
                             write_bytes(p.run() / folder / "c.wav", wav_head);
                             write_bytes(p.run() / folder / "d.mp4", mp4_head);
                         }
                     },
                     Saved::completed, nullptr},
        // Each of the next two is the only question content: a file lost
        // there would end in the no-question screen instead of the hub.
        BadInputCase{"a_100_mb_question_file",
                     [](const ProgramRun& p) {
                         only_questions(p);
                         std::string text = "\xFF\xFE";
                         for (int i = 0; i < 1100; ++i)
                             for (char ch : "q" + std::to_string(i) + "\na" + std::to_string(i) + "\n") text += {ch, '\0'};
                         write_bytes(p.run() / "questions/huge.txt", text);
                         fs::resize_file(p.run() / "questions/huge.txt", uintmax_t{100} << 20);
                     },
                     Saved::completed, nullptr},
        BadInputCase{"a_question_file_named_in_latin1",
                     [](const ProgramRun& p) {
                         only_questions(p);
                         write_bytes(p.run() / "questions/caf\xE9.txt", "q1\na1\nq2\na2\nq3\na3\nq4\na4\n");
                     },
                     Saved::completed, nullptr},
        BadInputCase{"named_pipes_named_like_every_kind_of_file",
                     [](const ProgramRun& p) {
                         for (const char* name : {"questions/0 first.txt", "questions/pipes/a.png", "img/0.png",
                                                  "bgm/0.wav", "bgm/1.mp4", "system/a.lnk"}) {
                             fs::create_directories((p.run() / name).parent_path());
                             EXPECT_EQ(mkfifo((p.run() / name).c_str(), 0600), 0) << name;
                         }
                     },
                     Saved::completed,
                     [](const ProgramRun& p) { EXPECT_TRUE(fs::is_fifo(p.run() / "bgm/0.wav")); }},
        BadInputCase{"save_file_replaced_by_a_folder",
                     [](const ProgramRun& p) {
                         fs::remove(p.run() / "system/save_rwz.dat");
                         write_bytes(p.run() / "system/save_rwz.dat/inside", "kept");
                     },
                     Saved::failed,
                     [](const ProgramRun& p) {
                         EXPECT_EQ(read_bytes(p.run() / "system/save_rwz.dat/inside"), "kept");
                     }},
        BadInputCase{"save_file_replaced_by_a_named_pipe",
                     [](const ProgramRun& p) {
                         fs::remove(p.run() / "system/save_rwz.dat");
                         mkfifo((p.run() / "system/save_rwz.dat").c_str(), 0600);
                     },
                     Saved::failed,
                     [](const ProgramRun& p) { EXPECT_TRUE(fs::is_fifo(p.run() / "system/save_rwz.dat")); }},
        BadInputCase{"save_file_replaced_by_a_link_loop",
                     [](const ProgramRun& p) {
                         fs::remove(p.run() / "system/save_rwz.dat");
                         fs::create_symlink("loop", p.run() / "system/save_rwz.dat");
                         fs::create_symlink("save_rwz.dat", p.run() / "system/loop");
                     },
                     Saved::failed,
                     [](const ProgramRun& p) {
                         EXPECT_EQ(fs::read_symlink(p.run() / "system/save_rwz.dat"), "loop");
                     }},
        // The learner's progress is on disk, so the exit says so; the player
        // settings that could not be read are named on screen instead.
        BadInputCase{"media_settings_file_replaced_by_a_named_pipe",
                     [](const ProgramRun& p) { mkfifo((p.run() / "system/save_gk.dat").c_str(), 0600); },
                     Saved::completed,
                     [](const ProgramRun& p) {
                         EXPECT_TRUE(p.trace_holds("save_gk.dat cannot be read"));
                         EXPECT_TRUE(fs::is_fifo(p.run() / "system/save_gk.dat"));
                     }},
        // A shortcut in system/ that leads nowhere: the player settings stay
        // in system/ and the exit is not a false alarm.
        BadInputCase{"a_broken_shortcut_in_system",
                     [](const ProgramRun& p) {
                         fs::create_symlink(p.out() / "gone", p.run() / "system/elsewhere.lnk");
                     },
                     Saved::completed,
                     [](const ProgramRun& p) {
                         EXPECT_EQ(read_bytes(p.run() / "system/save_gk.dat").size(), 244u);
                         EXPECT_FALSE(p.trace_holds("could not be saved"));
                     }},
        // A shortcut in questions/ that leads to no folder is skipped and
        // the sets beside it are used (the hub is reached, not the
        // no-question screen).
        BadInputCase{"a_question_shortcut_to_a_missing_folder",
                     [](const ProgramRun& p) {
                         fs::create_symlink(p.out() / "gone", p.run() / "questions/0.lnk");
                     },
                     Saved::completed, nullptr},
        BadInputCase{"a_question_shortcut_to_a_file",
                     [](const ProgramRun& p) {
                         write_bytes(p.out() / "plain.txt", "q\na\n");
                         fs::create_symlink(p.out() / "plain.txt", p.run() / "questions/0.lnk");
                     },
                     Saved::completed, nullptr},
        BadInputCase{"a_question_shortcut_to_itself",
                     [](const ProgramRun& p) { fs::create_symlink("0.lnk", p.run() / "questions/0.lnk"); },
                     Saved::completed, nullptr},
        // A damaged player settings file is kept aside, as the main save is.
        BadInputCase{"media_settings_file_of_the_wrong_size",
                     [](const ProgramRun& p) { write_bytes(p.run() / "system/save_gk.dat", "short"); },
                     Saved::completed,
                     [](const ProgramRun& p) {
                         EXPECT_EQ(read_bytes(p.run() / "system/save_gk.dat.bad-1"), "short");
                         EXPECT_TRUE(p.trace_holds("kept as save_gk.dat.bad-1"));
                     }},
        BadInputCase{"save_file_of_the_wrong_size",
                     [](const ProgramRun& p) { write_bytes(p.run() / "system/save_rwz.dat", "short"); },
                     Saved::completed,
                     [](const ProgramRun& p) {
                         EXPECT_EQ(read_bytes(p.run() / "system/save_rwz.dat.bad-1"), "short");
                         EXPECT_TRUE(p.trace_holds("Your save file was damaged; it was kept as save_rwz.dat.bad-1"));
                     }},
        BadInputCase{"save_file_is_a_link_to_a_save_kept_elsewhere",
                     [](const ProgramRun& p) {
                         fs::rename(p.run() / "system/save_rwz.dat", p.out() / "kept.dat");
                         fs::create_symlink(p.out() / "kept.dat", p.run() / "system/save_rwz.dat");
                     },
                     Saved::completed,
                     [](const ProgramRun& p) {
                         EXPECT_TRUE(fs::is_symlink(p.run() / "system/save_rwz.dat"));
                         EXPECT_EQ(coins_in(read_bytes(p.out() / "kept.dat")), saved_coins);
                     }}),
    [](const ::testing::TestParamInfo<BadInputCase>& info) { return std::string(info.param.name); });

// The disk fills up while the exit screen saves: the old save stays whole,
// no half-written file is left, and the exit says so. A file-size limit
// stands in for the full disk (the trace goes through a pipe, which it
// does not limit).
TEST(BadInputAtExit, AFullDiskKeepsTheOldSaveAndSaysSoAtTheExit) {
    ProgramRun program;
    const std::string old = read_bytes(program.run() / "system/save_rwz.dat");
    const int status = program.start("set -o pipefail\ntrap '' XFSZ\nprlimit --fsize=100000 -- " +
                                     program.command("/dev/stdout") + " | cat > '" +
                                     program.trace_path().string() + "'\n");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(program.trace_holds("Save failed."));
    EXPECT_EQ(read_bytes(program.run() / "system/save_rwz.dat"), old);
    for (const fs::directory_entry& e : fs::directory_iterator(program.run() / "system"))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// A run folder nobody may write to (mounted read-only in a private mount
// namespace): the game plays without a study history and says so, the exit
// says the save failed, and the save from before is untouched.
TEST(BadInputAtExit, AReadOnlyRunFolderPlaysAndSaysTheSaveFailed) {
    ProgramRun program;
    const std::string old = read_bytes(program.run() / "system/save_rwz.dat");
    const std::string run = "'" + program.run().string() + "'";
    const fs::path mounted = program.out() / "mounted";
    write_bytes(program.out() / "read_only.sh", "mount --bind " + run + " " + run + " && mount -o remount,bind,ro " +
                                                    run + " || exit 1\ntouch '" + mounted.string() + "'\n" +
                                                    program.command("'" + program.trace_path().string() + "'") +
                                                    " 2> '" + (program.out() / "errors.txt").string() + "'\n");
    const int status = program.start("unshare " + std::string(geteuid() == 0 ? "-m" : "-rm") + " bash '" +
                                     (program.out() / "read_only.sh").string() + "'\n");
    if (!fs::exists(mounted)) GTEST_SKIP() << "no private read-only mount on this machine";
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(program.trace_holds("Save failed."));
    EXPECT_EQ(read_bytes(program.run() / "system/save_rwz.dat"), old);
    const std::string said = read_bytes(program.out() / "errors.txt");
    EXPECT_NE(said.find("reelwise: history: cannot use system/history.db"), std::string::npos) << said;
    EXPECT_NE(said.find("this run keeps no history"), std::string::npos) << said;
}


// ---- Faults around the save, through the real program ----

constexpr const char* learner = "rwlearner";

// An ordinary user to run the program as, so that a file of mode 000 is
// really unreadable; empty when the tests do not run as root.
bool have_learner() {
    if (geteuid() != 0) return false;
    const std::string add = std::string("id -u ") + learner + " >/dev/null 2>&1 || useradd -M -N " + learner;
    return std::system(add.c_str()) == 0;
}

struct UnreadableCase {
    const char* name;
    const char* file;     // under system/, made mode 000
    Saved saved;
};

class UnreadableSave : public ::testing::TestWithParam<UnreadableCase> {};

// Only a file that does not exist is "no save yet": one that cannot be read
// is left as it was, never saved over, and the learner is told.
TEST_P(UnreadableSave, IsLeftAsItWasAndNamedOnScreen) {
    const UnreadableCase& c = GetParam();
    if (!have_learner()) GTEST_SKIP() << "needs root to run as an ordinary user";
    ProgramRun program;
    write_bytes(program.run() / "system/save_gk.dat", std::string(244, '\0'));
    const fs::path file = program.run() / "system" / c.file;
    const std::string before = read_bytes(file);
    program.copy_built_files();
    ASSERT_EQ(std::system(("chown -R " + std::string(learner) + " '" + program.run().parent_path().string() + "'").c_str()), 0);
    fs::permissions(file, fs::perms::none);
    const int status = program.start("runuser -u " + std::string(learner) + " -- " +
                                     program.command("'" + program.trace_path().string() + "'") + "\n");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(program.trace_holds(std::string(c.file) + " cannot be read"));
    EXPECT_TRUE(program.trace_holds(c.saved == Saved::completed ? "Save completed." : "Save failed."));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::none);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(read_bytes(file), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableSave,
    ::testing::Values(UnreadableCase{"main_save", "save_rwz.dat", Saved::failed},
                      UnreadableCase{"player_settings", "save_gk.dat", Saved::completed}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

struct SignalCase {
    const char* name;
    const char* signal;
};

class StopSignal : public ::testing::TestWithParam<SignalCase> {};

// The terminal closing, a logout or Ctrl+C while the learner plays: the
// progress is saved as on a window close, and the program ends cleanly.
TEST_P(StopSignal, SavesAndEnds) {
    const SignalCase& c = GetParam();
    ProgramRun program;
    fs::remove(program.run() / "system/save_rwz.dat");
    const std::string trace = program.trace_path().string();
    // No frame limit to speak of and no way out through the exit screen: the
    // game is in the hub when the signal comes.
    write_bytes(program.out() / "keys.input", "130 down RETURN\n132 up RETURN\n");
    std::string command = program.command("'" + trace + "'");
    command.replace(command.find("--frames 600"), 12, "--frames 100000000");
    // The signal comes once the hub is reached, however loaded the machine.
    const int status = program.start(command + " &\npid=$!\n"
                                     "for i in $(seq 900); do grep -q '^400\t' '" + trace + "' 2>/dev/null && break; sleep 0.1; done\n"
                                     "kill -" + c.signal + " $pid\nwait $pid\n");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(program.trace_holds("\n400\t")) << "never reached the hub";
    EXPECT_EQ(read_bytes(program.run() / "system/save_rwz.dat").size(), save_size);
    EXPECT_EQ(read_bytes(program.run() / "system/save_gk.dat").size(), 244u);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         ::testing::Values(SignalCase{"hangup", "HUP"}, SignalCase{"terminate", "TERM"},
                                           SignalCase{"interrupt", "INT"}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

// The X server goes away under the game: it saves before it ends.
TEST(DisplayLost, SavesBeforeTheProgramEnds) {
    if (std::system("command -v Xvfb >/dev/null") != 0) GTEST_SKIP() << "no Xvfb";
    ProgramRun program;
    fs::remove(program.run() / "system/save_rwz.dat");
    const std::string trace = program.trace_path().string();
    const std::string display = ":" + std::to_string(150 + getpid() % 100);
    std::string command = program.command("'" + trace + "'");
    command.replace(command.find("env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy"), 51,
                    "env -u SDL_VIDEODRIVER DISPLAY=" + display + " SDL_AUDIODRIVER=dummy");
    command.replace(command.find(" --headless"), 11, "");
    command.replace(command.find("--frames 600"), 12, "--frames 100000000");
    const int status = program.start("Xvfb " + display + " -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &\nx=$!\n"
                                     "for i in $(seq 200); do [ -S /tmp/.X11-unix/X" + display.substr(1) + " ] && break; sleep 0.1; done\n" + command + " &\npid=$!\n"
                                     "for i in $(seq 900); do grep -q '^200\t' '" + trace + "' 2>/dev/null && break; sleep 0.1; done\n"
                                     "kill $x\nwait $pid\n");
    EXPECT_EQ(status, 1) << "a lost display is no orderly end";
    EXPECT_TRUE(program.trace_holds("\n200\t")) << "the game never ran in the window";
    EXPECT_EQ(read_bytes(program.run() / "system/save_rwz.dat").size(), save_size);
}

// Set weights go with their sets' names: a question file added before the
// others does not move them, and a set that goes keeps its weight for its return.
TEST(SetWeights, StayWithTheirSetsWhenFilesComeAndGo) {
    constexpr size_t weights_at = 284;
    auto weight = [&](const std::string& save, int set) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
            v |= static_cast<uint32_t>(static_cast<unsigned char>(save[weights_at + 4 * set + k])) << (8 * k);
        return static_cast<int32_t>(v);
    };
    ProgramRun program;
    fs::remove_all(program.run() / "questions");
    for (const char* name : {"b.txt", "c.txt", "d.txt"})
        write_bytes(program.run() / "questions" / name, "q1\na1\nq2\na2\nq3\na3\nq4\na4\n");
    // An older save without the record: weights 3, 0, 5 by set number.
    std::string save = save_with_coins();
    for (int set = 1; set <= 25; ++set) save[weights_at + 4 * set] = 1;
    save[weights_at + 4 * 1] = 3;
    save[weights_at + 4 * 2] = 0;
    save[weights_at + 4 * 3] = 5;
    write_bytes(program.run() / "system/save_rwz.dat", save);
    ASSERT_EQ(program.start(), 0);
    const std::string record = read_bytes(program.run() / "system/save_rwz_sets.txt");
    EXPECT_NE(record.find("1\t3\tb.txt\n"), std::string::npos) << record;

    // A new file sorts first, c.txt goes.
    write_bytes(program.run() / "questions/a.txt", "q1\na1\nq2\na2\nq3\na3\nq4\na4\n");
    fs::remove(program.run() / "questions/c.txt");
    ASSERT_EQ(program.start(), 0);
    save = read_bytes(program.run() / "system/save_rwz.dat");
    EXPECT_EQ(weight(save, 1), 1) << "a new set starts at 1";
    EXPECT_EQ(weight(save, 2), 3) << "b.txt";
    EXPECT_EQ(weight(save, 3), 5) << "d.txt";

    // c.txt comes back, switched off as it was.
    write_bytes(program.run() / "questions/c.txt", "q1\na1\nq2\na2\nq3\na3\nq4\na4\n");
    ASSERT_EQ(program.start(), 0);
    save = read_bytes(program.run() / "system/save_rwz.dat");
    EXPECT_EQ(weight(save, 3), 0) << "c.txt";
    EXPECT_EQ(weight(save, 4), 5) << "d.txt";
}

// A save with wild values: the coins on screen and in the next save are in range.
TEST(SaveValues, WildValuesAreBroughtInRange) {
    ProgramRun program;
    std::string save = save_with_coins();
    const int32_t wild = -1282017114;
    for (int k = 0; k < 4; ++k) save[coins_at + k] = static_cast<char>((static_cast<uint32_t>(wild) >> (8 * k)) & 0xFF);
    write_bytes(program.run() / "system/save_rwz.dat", save);
    ASSERT_EQ(program.start(), 0);
    EXPECT_FALSE(program.trace_holds("-1282017114"));
    const int32_t coins = coins_in(read_bytes(program.run() / "system/save_rwz.dat"));
    EXPECT_GE(coins, 0);
    EXPECT_LE(coins, 99999999);
}

struct DevelopmentOptionCase {
    const char* name;
    const char* setup;     // shell lines run in the out folder first
    const char* options;   // in place of the script and the trace
    const char* message;
};

class DevelopmentOptions : public ::testing::TestWithParam<DevelopmentOptionCase> {};

// Development options that name what cannot be used end at once with
// status 2 and a message: never a hang, a runaway allocation or a quiet 0.
TEST_P(DevelopmentOptions, EndWithStatusTwoAndSayWhy) {
    const DevelopmentOptionCase& c = GetParam();
    ProgramRun program;
    const std::string out = "'" + program.out().string() + "'";
    const std::string line = std::string("cd ") + out + "\n" + c.setup + "\nenv SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 '" +
                             (program.run() / "reelwise").string() + "' --headless --frames 100 " + c.options +
                             " 2> " + out + "/stderr.txt\n";
    EXPECT_EQ(program.start(line), 2);
    EXPECT_NE(read_bytes(program.out() / "stderr.txt").find(c.message), std::string::npos)
        << read_bytes(program.out() / "stderr.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Options, DevelopmentOptions,
    ::testing::Values(DevelopmentOptionCase{"input_of_endless_zeros", "", "--input /dev/zero",
                                            "cannot read the input script /dev/zero"},
                      DevelopmentOptionCase{"input_from_a_named_pipe", "mkfifo pipe", "--input pipe",
                                            "cannot read the input script"},
                      DevelopmentOptionCase{"trace_to_a_full_device", "", "--trace /dev/full",
                                            "cannot write the trace file /dev/full"}),
    [](const ::testing::TestParamInfo<DevelopmentOptionCase>& info) { return std::string(info.param.name); });

}  // namespace
