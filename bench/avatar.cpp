// The avatar's game logic in one frame at its busiest: a full celebration
// (the avatar, the pet and 50 coins in the air), five bonus coins, and the
// stage avatar in its somersault shot with the muzzle flash, the special
// flash and its pet spinning. Rasterising off (headless, nothing drawn, no
// trace), in the run folder with its generated art; every frame starts from
// the same moment. The budget: 50 us.
// Counters: median_us and mean_us of the frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <vector>

#include "avatar/avatar.h"
#include "avatar/celebration.h"
#include "avatar/avatar_state.h"
#include "core/codes.h"
#include "core/scene_state.h"
#include "slot/slot_state.h"
#include "kit/kit.h"
#include "kit/kit_run.h"
#include "shell/game_reset.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "bench_game.h"
#include "slot/avatar_cues.h"

namespace {

constexpr int winning_payout = 200;

// Plays the effects forward to the moment every body is in the air.
bool reach_busiest_moment() {
    avatar::State& a = avatar::state;
    slot::State& m = slot::state;
    core::scene_state.scene = scene_code::result;
    m.score = 1;
    for (int kind = 0; kind < avatar::kind_count; ++kind) a.worn[kind] = 1;
    a.ground_y = 436;
    a.avatar_x = 200;
    a.pet_visible = 1;
    a.pet_pose.y = 522;
    avatar::update_celebration(avatar::Celebration::start, winning_payout);
    avatar::spawn_coin_burst(5);
    for (int frame = 0; frame < 60; ++frame) {
        avatar::update_celebration(avatar::Celebration::start, winning_payout);
        avatar::update_coin_burst();
    }
    m.assist = 1;
    for (int frame = 0; frame < 12; ++frame) {
        if (frame == 3) avatar::state.hit_moment = 1;
        a.celebration_running = 0;  // the stage avatar would duck: keep it in view
        if (avatar::update_avatar(slot::avatar_cues())) slot::spend_assist();
    }
    a.celebration_running = 1;
    const auto flying = [](const avatar::BouncingBody& b) { return b.alive && b.t > 0; };
    const int in_air = static_cast<int>(std::count_if(a.celebration, a.celebration + a.celebration_bodies, flying));
    return a.celebration_bodies == avatar::celebration_slots && in_air > 40 && a.burst_alive == 1 &&
           a.avatar_state == avatar::action::somersault_shot;
}

void BM_AvatarFrame(benchmark::State& state) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(REELWISE_RUN_DIR);
    if (!bench::start_bench_game(true, false, true) || !reach_busiest_moment()) {
        state.SkipWithError("the game did not start or the busiest moment was not reached");
        DxLib_End();
        std::filesystem::current_path(previous);
        return;
    }
    const avatar::State avatar_moment = avatar::state;
    const slot::State slot_moment = slot::state;
    std::vector<double> us;
    us.reserve(1 << 16);
    for (auto _ : state) {
        avatar::state = avatar_moment;
        slot::state = slot_moment;
        const auto t0 = std::chrono::steady_clock::now();
        avatar::update_celebration(avatar::Celebration::start, winning_payout);
        avatar::update_coin_burst();
        avatar::state.celebration_running = 0;
        if (avatar::update_avatar(slot::avatar_cues())) slot::spend_assist();
        const auto t1 = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double, std::micro>(t1 - t0).count();
        state.SetIterationTime(elapsed / 1e6);
        if (us.size() < us.capacity()) us.push_back(elapsed);
    }
    if (!us.empty()) {
        const double mean = std::accumulate(us.begin(), us.end(), 0.0) / static_cast<double>(us.size());
        std::nth_element(us.begin(), us.begin() + static_cast<long>(us.size() / 2), us.end());
        state.counters["median_us"] = us[us.size() / 2];
        state.counters["mean_us"] = mean;
    }
    DxLib_End();
    std::filesystem::current_path(previous);
}

BENCHMARK(BM_AvatarFrame)->UseManualTime()->MinTime(2.0);

}  // namespace
