// The soak: the real game, headless and without rasterising, driven frame
// by frame through its main loop with seeded random keys, clicks and
// touches. It fails on the game ending, on a screen that is never left
// again within the bound, and on memory that keeps growing after the game
// has settled. The exit screen is never entered: the hub's request for it
// is declined before the screen runs.
//
//   soak --run FOLDER [--frames N] [--seed S] [--settle F] [--stuck-bound N]
//        [--heap-growth-kb K] [--resident-growth-kb K] [--report-every N]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/codes.h"
#include "core/screen.h"
#include "core/scene_state.h"
#include "shell/shell_state.h"
#include "kit/kit.h"
#include "kit/kit_run.h"
#include "media/player.h"
#include "memory_use.h"
#include "random_input.h"
#include "screen_watch.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

// Freed blocks wait in AddressSanitizer's quarantine before reuse; a small
// quarantine fills within the settling frames, so that resident memory
// measured afterwards shows the game and not the quarantine filling up.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

namespace {

namespace fs = std::filesystem;

// Memory is sampled this often after settling; reading it allocates too.
constexpr long memory_every = 1000;

struct Options {
    std::string run_folder;
    long frames = 1000000;
    unsigned seed = 1;
    long settle = 10000;
    int stuck_bound = 30000;
    // The heap swings by a few MB between screens (pictures of a question,
    // the shop): 300,000 frames sampled every 1000 swung between 12.7 and
    // 16.3 MB with no trend. Growth is therefore measured from the highest
    // sample of the frames after settling (as many again as the settling
    // took), not from one sample that may fall in a low moment. Caches with
    // a cap go on filling long after that: on thousands of questions in many
    // scripts, the history database's page cache (up to 2 MB) and the
    // fallback fonts opened for rare characters (about 1.2 MB) took the
    // heap from 15.8 to 21.2 MB at its highest within 600,000 frames and no
    // further in the next 300,000. A leak of ten bytes a frame still goes
    // past this bound within a million frames.
    long heap_growth_kb = 8192;
    long resident_growth_kb = 16384;
    long report_every = 100000;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        if (flag == "--run") o.run_folder = value;
        else if (flag == "--frames") o.frames = std::atol(value);
        else if (flag == "--seed") o.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        else if (flag == "--settle") o.settle = std::atol(value);
        else if (flag == "--stuck-bound") o.stuck_bound = std::atoi(value);
        else if (flag == "--heap-growth-kb") o.heap_growth_kb = std::atol(value);
        else if (flag == "--resident-growth-kb") o.resident_growth_kb = std::atol(value);
        else if (flag == "--report-every") o.report_every = std::atol(value);
        else return false;
    }
    return !o.run_folder.empty() && o.frames > 0 && o.settle >= 0 && o.stuck_bound > 0 && o.report_every > 0;
}

// A copy of the run folder to play in, so that the learner's files stay as they were.
class PlayFolder {
public:
    explicit PlayFolder(const std::string& from) {
        std::string pattern = (fs::temp_directory_path() / "reelwise-soak-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        root_ = pattern;
        std::error_code error;
        fs::copy(from, root_, fs::copy_options::recursive, error);
        if (error || chdir(root_.c_str()) != 0) root_.clear();
    }
    ~PlayFolder() {
        if (root_.empty()) return;
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    PlayFolder(const PlayFolder&) = delete;
    PlayFolder& operator=(const PlayFolder&) = delete;
    bool ready() const { return !root_.empty(); }

private:
    fs::path root_;
};

double mb(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

soak::Screen screen_now() {
    soak::Screen screen;
    screen.h = core::screen.screen_h;
    screen.y_offset = core::screen.y_offset;
    if (core::screen.scale_x > 0) screen.scale_x = core::screen.scale_x;
    if (core::screen.scale_y > 0) screen.scale_y = core::screen.scale_y;
    return screen;
}

struct Memory {
    size_t resident = 0;
    size_t heap = 0;
};

Memory measure() { return {soak::resident_bytes(), soak::live_heap_bytes()}; }

void report_memory(const char* when, long frame, Memory m) {
    std::printf("%s frame %ld: resident %.1f MB, live heap %.1f MB\n", when, frame, mb(m.resident), mb(m.heap));
}

int fail(const char* what, long frame) {
    std::fprintf(stderr, "soak: %s at frame %ld\n", what, frame);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: soak --run FOLDER [--frames N] [--seed S] [--settle F] [--stuck-bound N]\n"
                     "            [--heap-growth-kb K] [--resident-growth-kb K] [--report-every N]\n");
        return 2;
    }
    // Progress shows as it happens when the output goes to a log file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    PlayFolder folder(o.run_folder);
    if (!folder.ready()) return fail("cannot copy the run folder", 0);

    kit::RunOptions run;
    run.headless = true;
    run.rasterise = false;
    run.seeded = true;
    run.seed = o.seed;
    run.screen_w = 1920;
    run.screen_h = 1080;
    kit::configure(run);
    media::create_player();
    if (shell::start_up() != 0) return fail("the game did not start", 0);
    if (!shell::enter_main_loop()) return fail("the game closed on entering the loop", 0);

    soak::RandomInput input(o.seed);
    soak::ScreenWatch watch(o.stuck_bound);
    shell::State& s = shell::state;
    long exits_declined = 0;
    Memory settled;
    Memory peak;
    for (long frame = 0; frame < o.frames; ++frame) {
        const std::string lines = input.frame_lines(s.frame_count, screen_now());
        if (!lines.empty() && !kit::load_input_script(lines)) return fail("a random input line was refused", frame);
        if (!shell::main_loop_frame()) return fail("the game ended", frame);
        if (core::scene_state.menu_screen == menu::exit) {
            core::scene_state.menu_screen = menu::hub;
            ++exits_declined;
        }
        if (!watch.see(static_cast<int>(frame), {core::scene_state.scene, core::scene_state.menu_screen})) {
            std::fprintf(stderr, "soak: stuck on %s for %d frames\n", soak::screen_name(watch.current()).c_str(),
                         watch.stay());
            return fail("a screen was not left", frame);
        }
        if (frame + 1 == o.settle) {
            settled = measure();
            report_memory("settled at", frame + 1, settled);
        }
        if (frame + 1 > o.settle && (frame + 1) % memory_every == 0) {
            const Memory now = measure();
            Memory& into = frame + 1 <= 2 * o.settle ? settled : peak;
            into.resident = std::max(into.resident, now.resident);
            into.heap = std::max(into.heap, now.heap);
        }
        if ((frame + 1) % o.report_every == 0) report_memory("at", frame + 1, measure());
    }
    const Memory end = measure();
    report_memory("at the end,", o.frames, end);
    std::printf("frames %ld, exits declined %ld, screens visited %zu:\n", o.frames, exits_declined,
                watch.visits().size());
    for (const auto& [id, v] : watch.visits())
        std::printf("  %-26s entered %8ld times, longest stay %6d frames\n", soak::screen_name(id).c_str(),
                    v.entries, v.longest);
    DxLib_End();

    if (o.frames <= 2 * o.settle) return 0;
    std::printf("settled: peak resident %.1f MB, peak live heap %.1f MB\n", mb(settled.resident), mb(settled.heap));
    std::printf("after settling: peak resident %.1f MB, peak live heap %.1f MB\n", mb(peak.resident), mb(peak.heap));
    if (peak.heap > settled.heap + static_cast<size_t>(o.heap_growth_kb) * 1024)
        return fail("the live heap grew after settling", o.frames);
    if (peak.resident > settled.resident + static_cast<size_t>(o.resident_growth_kb) * 1024)
        return fail("resident memory grew after settling", o.frames);
    return 0;
}
