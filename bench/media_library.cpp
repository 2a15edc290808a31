// The media player's costs:
//   BuildMediaLibraries  start-up with full libraries: bgm/ and img/ each
//                        with ten shortcut folders and their own, 1001
//                        files in every folder
//   HubFrame             whole main-loop frames of the idle hub, headless,
//                        paced at 60 per second, with music playing and a
//                        picture behind the stage or with no media at all:
//                        the difference is the player's share (mixing and
//                        decoding included, as the process's CPU time counts
//                        every thread); logic alone, or drawn by the
//                        offscreen renderer
// Counters: cpu_us_per_frame, core_share_60fps (CPU time over wall time:
// the share of one core) and allocs_per_frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "support/count_allocations.h"
#include "core/codes.h"
#include "core/scene_state.h"
#include "kit/kit.h"
#include "kit/kit_run.h"
#include "media/media_library.h"
#include "media/media_state.h"
#include "media/player.h"
#include "shell/game_reset.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "slot/reels.h"

namespace {

using bench::allocations;

constexpr double frame_us_at_60 = 1e6 / 60.0;

namespace fs = std::filesystem;

// bgm/ and img/ with ten shortcuts each and 1001 files in every folder, made once.
const fs::path& library_folder() {
    static const fs::path root = [] {
        char pattern[] = "/tmp/media-bench-XXXXXX";
        const fs::path dir = mkdtemp(pattern);
        const struct {
            const char* own;
            const char* exts[3];
        } kinds[] = {{"bgm", {"mp3", "wav", "mp4"}}, {"img", {"jpg", "png", "bmp"}}};
        for (const auto& k : kinds) {
            fs::create_directories(dir / k.own);
            for (int f = 0; f <= 10; ++f) {
                const fs::path folder = f == 10 ? dir / k.own : dir / (std::string(k.own) + "_" + std::to_string(f));
                fs::create_directories(folder);
                if (f < 10) fs::create_directory_symlink(folder, dir / k.own / ("s" + std::to_string(f) + ".lnk"));
                for (int i = 0; i < 1001; ++i)
                    std::ofstream(folder / ("item" + std::to_string(1000 - i) + "." + k.exts[i % 3]));
            }
        }
        std::atexit([] { fs::remove_all(root); });
        return dir;
    }();
    return root;
}

void BM_BuildMediaLibraries(benchmark::State& bench) {
    const fs::path previous = fs::current_path();
    fs::current_path(library_folder());
    for (auto _ : bench) {
        bench.PauseTiming();
        media::reset();
        bench.ResumeTiming();
        media::build_track_library();
        media::build_picture_library();
        media::apply_play_modes();
        benchmark::DoNotOptimize(media::state.track_enabled_total);
    }
    fs::current_path(previous);
    if (media::state.track_enabled_total != 11 * 1001 || media::state.picture_enabled_total != 11 * 1001)
        bench.SkipWithError("the libraries did not fill");
}
BENCHMARK(BM_BuildMediaLibraries)->Unit(benchmark::kMillisecond)->Iterations(5);

// A run folder of the generated art and sample questions, with or without
// the sample media of bgm/ and img/ (two music loops, two pictures).
fs::path run_folder(bool with_media) {
    const fs::path dir = library_folder() / (with_media ? "run_media" : "run_plain");
    if (fs::exists(dir)) return dir;
    fs::create_directories(dir);
    std::vector<const char*> parts = {"system", "questions"};
    if (with_media) parts.insert(parts.end(), {"bgm", "img"});
    for (const char* part : parts) fs::create_directory_symlink(fs::path(REELWISE_RUN_DIR) / part, dir / part);
    return dir;
}

double cpu_us() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Main-loop frames in the idle hub at 60 per second, with music playing and a
// picture behind the stage or without any media; the difference in the
// process's CPU time (every thread) is what the player costs.
void BM_HubFrame(benchmark::State& bench, bool with_media, bool rasterise) {
    const fs::path previous = fs::current_path();
    fs::current_path(run_folder(with_media));
    kit::RunOptions o;
    o.headless = true;
    o.rasterise = rasterise;
    o.seeded = true;
    o.screen_w = 1920;
    o.screen_h = 1080;
    kit::configure(o);
    shell::reset_game();
    media::create_player();
    if (shell::start_up() != 0 || !shell::enter_main_loop()) {
        bench.SkipWithError("the game did not start (no run folder)");
        DxLib_End();
        fs::current_path(previous);
        return;
    }
    core::scene_state.scene = scene_code::hub;
    slot::enter_scene(scene_code::hub);
    media::update_picture(1);
    for (int i = 0; i < 90; ++i) shell::main_loop_frame();  // the picture has slid in, caches are warm
    const media::State& m = media::state;
    if (with_media && (!m.music_playing || !m.picture_shown)) bench.SkipWithError("no music or no picture");
    const long allocations_before = allocations.load();
    const double cpu_before = cpu_us();
    const auto start = std::chrono::steady_clock::now();
    auto next = start;
    for (auto _ : bench) {
        if (!shell::main_loop_frame()) {
            bench.SkipWithError("the main loop ended");
            break;
        }
        // Frames at 60 per second, so that the sound's own threads work at their real pace.
        next += std::chrono::microseconds(static_cast<long>(frame_us_at_60));
        std::this_thread::sleep_until(next);
    }
    const double wall_us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    const double frames = static_cast<double>(bench.iterations());
    const double cpu = cpu_us() - cpu_before;
    bench.counters["cpu_us_per_frame"] = cpu / frames;
    bench.counters["core_share_60fps"] = cpu / wall_us;
    bench.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - allocations_before) / frames;
    DxLib_End();
    fs::current_path(previous);
}

BENCHMARK_CAPTURE(BM_HubFrame, logic_without_media, false, false)->UseRealTime()->MinTime(3.0);
BENCHMARK_CAPTURE(BM_HubFrame, logic_with_media, true, false)->UseRealTime()->MinTime(3.0);
BENCHMARK_CAPTURE(BM_HubFrame, rendered_without_media, false, true)->UseRealTime()->MinTime(3.0);
BENCHMARK_CAPTURE(BM_HubFrame, rendered_with_media, true, true)->UseRealTime()->MinTime(3.0);

}  // namespace
