// One frame of the slot's busiest moment: the result of a winning game with
// the pay-out counting, every lamp blinking, the LED ring at its fastest and
// the last reel sliding under the hit flash. The whole main-loop frame runs
// (game logic and every kit call), in the run folder with its generated art:
//   logic       headless, nothing rasterised (the budget: 200 us a frame)
//   rendered    headless, drawn by the offscreen renderer
//   window      drawn into a real window; run under a display:
//               SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1920x1080x24" bench_slot_frame
// Every frame is drawn (no pacing). Counters: cpu_us (the mean process CPU
// time per frame, every thread: the GL rasteriser's workers count),
// core_share_60fps (that over the 16.7 ms of one frame at 60 frames per
// second) and wall_us (the mean wall time per frame).
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "shell/game_reset.h"
#include "shell/main_loop.h"
#include "core/codes.h"
#include "core/scene_state.h"
#include "shell/startup.h"
#include "slot/reels.h"
#include "bench_game.h"
#include "busiest_moment.h"

namespace {

constexpr double frame_us_at_60 = 1e6 / 60.0;

double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_SlotFrame(benchmark::State& state, bool headless, bool rasterise) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(REELWISE_RUN_DIR);
    if (!bench::start_bench_game(headless, rasterise, false)) {
        state.SkipWithError("the game did not start (no display, or no run folder)");
        DxLib_End();
        std::filesystem::current_path(previous);
        return;
    }
    core::scene_state.scene = scene_code::result;
    slot::enter_scene(scene_code::result);
    for (int i = 0; i < 30; ++i) {  // caches warm, as in a running game
        bench::busiest_moment();
        if (!shell::main_loop_frame()) {
            state.SkipWithError("the main loop ended");
            break;
        }
    }
    const double cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double wall0 = seconds(CLOCK_MONOTONIC);
    for (auto _ : state) {
        bench::busiest_moment();
        if (!shell::main_loop_frame()) {
            state.SkipWithError("the main loop ended");
            break;
        }
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0) {
        const double cpu_us = (seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) * 1e6 / n;
        state.counters["cpu_us"] = cpu_us;
        state.counters["core_share_60fps"] = cpu_us / frame_us_at_60;
        state.counters["wall_us"] = (seconds(CLOCK_MONOTONIC) - wall0) * 1e6 / n;
    }
    DxLib_End();
    std::filesystem::current_path(previous);
}

BENCHMARK_CAPTURE(BM_SlotFrame, logic, true, false)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_SlotFrame, rendered, true, true)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_SlotFrame, window, false, true)->UseRealTime()->MinTime(2.0);

}  // namespace
