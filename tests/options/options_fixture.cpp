/*
 * Supplies the option tests' byte helpers, which read and write little-endian ints and doubles at
 * byte offsets with bounds-checked access, and the fixture steps that build the run folder, start
 * the game headless and read or write files inside it. limit_file_size and lift_file_size_limit
 * share size_limited_ and saved_soft_limit_. The first call to limit saves the process's soft
 * file-size limit, and later calls keep that saved value. Lifting restores it once, and TearDown
 * lifts it, so a test that limits writes never leaves the limit in force for the next test.
 */
#include "options_fixture.h"

#include <sys/resource.h>

#include <bit>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "quiz/quiz_state.h"
#include "kit/kit_run.h"

namespace fs = std::filesystem;

// at() throws std::out_of_range when offset + 4 runs past the end, so a short file fails the test
// instead of reading past it.
int32_t int_at(const Bytes& b, int offset) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b.at(offset + i)) << (8 * i);
    return static_cast<int32_t>(v);
}

void set_int_at(Bytes& b, int offset, int32_t value) {
    for (int i = 0; i < 4; ++i) b.at(offset + i) = static_cast<unsigned char>(static_cast<uint32_t>(value) >> (8 * i));
}

// The eight bytes, lowest first, are taken as the double's raw bits, so a stored 1.0 reads back
// exactly and no rounding takes place.
double double_at(const Bytes& b, int offset) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(b.at(offset + i)) << (8 * i);
    return std::bit_cast<double>(v);
}

void set_double_at(Bytes& b, int offset, double value) {
    const uint64_t v = std::bit_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i) b.at(offset + i) = static_cast<unsigned char>(v >> (8 * i));
}

void OptionsTest::write_game_files(const std::string& settings, bool questions) {
    folder.write("system/sys.txt", settings);
    // The questions folder is made even when `questions` is false, so the game finds an empty
    // folder rather than a missing one.
    fs::create_directories(folder.path() / "questions");
    if (questions) folder.write("questions/animals.txt", sample_questions);
    // Every picture is the same tip.png fixture copied under each name; only the names matter,
    // since the trace identifies what was drawn by name.
    for (const char* picture : {"menupad03", "mwin05a", "mousescr", "close", "status", "kakomonwindow", "repeat",
                                "blackmatflashx3", "seikaiwaku"})
        folder.copy_fixture("tip.png", std::string("system/") + picture + ".png");
    const fs::path sound = fs::path(REELWISE_FIXTURES) / "slot" / "sound.wav";
    // overwrite_existing lets a second call in one test replace the earlier copies instead of
    // failing.
    for (const char* name : {"talkusagi", "key1", "key2", "key3"})
        fs::copy_file(sound, folder.path() / "system" / (std::string(name) + ".wav"),
                      fs::copy_options::overwrite_existing);
}

void OptionsTest::start(bool with_window) {
    start_headless_kit();
    if (with_window) {
        kit::RunOptions o = kit::run_options();
        // Drawing is turned on only when a window is asked for, and before the game starts.
        o.rasterise = true;
        kit::configure(o);
    }
    start_game_headless();
}

void OptionsTest::limit_file_size(long bytes) {
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the first call saves the soft limit, so after repeated calls the lift still restores
    // the limit that was in force before any of them.
    if (!size_limited_) saved_soft_limit_ = limit.rlim_cur;
    size_limited_ = true;
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes; a value above the hard limit would make setrlimit fail and stop
    // the test here.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

void OptionsTest::lift_file_size_limit() {
    // Does nothing unless a limit is in force, so TearDown may call it after every test.
    if (!size_limited_) return;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(saved_soft_limit_);
    setrlimit(RLIMIT_FSIZE, &limit);
    size_limited_ = false;
}

// A missing file reads as an empty vector.
Bytes OptionsTest::read_file(const std::string& path) const {
    std::ifstream in(folder.path() / path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void OptionsTest::write_file(const std::string& path, const Bytes& bytes) const {
    folder.write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool OptionsTest::exists(const std::string& path) const { return fs::exists(folder.path() / path); }
