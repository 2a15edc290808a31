// One frame of the slot's busiest moment: the result of a winning game with
// the pay-out counting, every lamp blinking, the LED ring at its fastest and
// the last reel sliding under the hit flash. The whole main-loop frame runs
// (game logic and every kit call), in the run folder with its generated art:
//   logic       headless, nothing rasterised (the budget: 200 us median)
//   rendered    headless, drawn by the offscreen renderer
//   window      drawn into a real window; run under a display:
//               SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1920x1080x24" bench_slot_frame
// Counters: median_us and mean_us (frame times; a renderer that queues its
// work shows it in the mean) and core_share_60fps (the median over the
// 16.7 ms of one frame at 60 frames per second).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "shell/game_reset.h"
#include "shell/main_loop.h"
#include "core/shell_state.h"
#include "shell/startup.h"
#include "slot/reels.h"
#include "core/slot_state.h"

namespace {

constexpr double frame_us_at_60 = 1e6 / 60.0;
constexpr int result_scene = 3;

// A won top row paying 500 coins, counted at its second step; reel 2 in the
// middle of a three-row slide with the hit flash showing.
void busiest_moment() {
    slot::State& m = slot::state;
    m.coins = 100;
    m.power = 4;
    m.bet_lamps = 3;
    m.paid = 1;
    m.payout = 500;
    m.payout_counter = 3;
    m.payout_target = 600;
    m.score = 11;
    m.judge_stage = 2;
    m.line_value[0] = 10;
    m.assist = 1;
    m.slide_active = 1;
    m.slide_reel = 2;
    m.slide_steps = 3;
    m.slide_row = 1;
    m.slide_frame = 7;
    m.slide_busy = 1;
    shell::state.last_flip_time = GetNowCount() - 1000;  // no pacing wait
}

void BM_SlotFrame(benchmark::State& state, bool headless, bool rasterise) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(REELWISE_RUN_DIR);
    kit::RunOptions o;
    o.headless = headless;
    o.rasterise = rasterise;
    o.seeded = true;
    o.seed = 7;
    o.screen_w = 1920;
    o.screen_h = 1080;
    kit::configure(o);
    shell::reset_game();
    if (shell::start_up() != 0 || !shell::enter_main_loop()) {
        state.SkipWithError("the game did not start (no display, or no run folder)");
        DxLib_End();
        std::filesystem::current_path(previous);
        return;
    }
    shell::state.scene = result_scene;
    slot::enter_scene(result_scene);
    for (int i = 0; i < 30; ++i) {  // caches warm, as in a running game
        busiest_moment();
        if (!shell::main_loop_frame()) {
            state.SkipWithError("the main loop ended");
            break;
        }
    }
    std::vector<double> us;
    us.reserve(1 << 16);
    for (auto _ : state) {
        busiest_moment();
        const auto t0 = std::chrono::steady_clock::now();
        const bool going_on = shell::main_loop_frame();
        const auto t1 = std::chrono::steady_clock::now();
        if (us.size() < us.capacity()) us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        if (!going_on) {
            state.SkipWithError("the main loop ended");
            break;
        }
    }
    if (!us.empty()) {
        const double mean = std::accumulate(us.begin(), us.end(), 0.0) / static_cast<double>(us.size());
        std::nth_element(us.begin(), us.begin() + static_cast<long>(us.size() / 2), us.end());
        const double median = us[us.size() / 2];
        state.counters["median_us"] = median;
        state.counters["mean_us"] = mean;
        state.counters["core_share_60fps"] = median / frame_us_at_60;
    }
    DxLib_End();
    std::filesystem::current_path(previous);
}

BENCHMARK_CAPTURE(BM_SlotFrame, logic, true, false)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_SlotFrame, rendered, true, true)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_SlotFrame, window, false, true)->UseRealTime()->MinTime(2.0);

}  // namespace
