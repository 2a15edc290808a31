// The bouncing-coin effects through the real program: the burst of bonus
// coins and the celebration after a won game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "avatar/celebration.h"
#include "avatar_support.h"
#include "avatar/avatar_state.h"
#include "shell/shell_state.h"
#include "slot/slot_state.h"
#include "core/stage_cover.h"
#include "core/stage_shake.h"

namespace {

class Effects : public AvatarGame {
protected:
    // Frames until every burst coin is gone, each slot's first frame in
    // flight (-1 never), and the landing shake after the first clink.
    struct BurstRun {
        std::vector<int> first_flight = std::vector<int>(avatar::burst_slots, -1);
        std::vector<int> shake_after_clink;
        bool ended = false;
    };

    BurstRun run_burst(int limit) {
        BurstRun run;
        const avatar::State& a = avatar::state;
        int clink = -1;
        for (int f = 1; f <= limit && !run.ended; ++f) {
            const int frame = shell::state.frame_count;
            EXPECT_TRUE(run_frames(1));
            for (int s = 0; s < avatar::burst_slots; ++s)
                if (run.first_flight[s] < 0 && a.burst[s].alive && a.burst[s].t > 0) run.first_flight[s] = f;
            if (clink < 0 && count_trace("PlaySoundMem", "system/coinins.wav", frame) > 0) clink = f;
            if (clink > 0 && f - clink < 3) run.shake_after_clink.push_back(core::stage_shake.shake_y);
            run.ended = a.burst_alive == 0;
        }
        return run;
    }

    // Plays a game that wins on exactly one row of `symbol` after
    // `wrong_first` wrong answers, answering slowly so nothing slides.
    void win_one_row(int symbol, int wrong_first) {
        slot::State& m = slot::state;
        for (int r = 0; r < 2; ++r)
            for (int& cell : m.reel_strip[r]) cell = symbol;
        // Every third cell of the last reel: one pay row holds it, wherever it stops.
        for (int i = 0; i < slot::strip_length; ++i) m.reel_strip[2][i] = i % 3 == 0 ? symbol : (symbol + 1) % 10;
        m.strips_built = 1;
        start_game_by_key();
        for (int i = 0; i < wrong_first; ++i) {
            answer(false, false);
            ASSERT_TRUE(question_ready());
        }
        for (int scene = 0; scene < 3; ++scene) {
            answer(true, false);
            if (scene < 2) {
                ASSERT_TRUE(question_ready());
            }
        }
        ASSERT_TRUE(run_frames_until([] { return avatar::state.celebration_started == 1; }, 200));
    }
};

TEST_F(Effects, ABurstTakesTheFirstFreeSlotsAndEachCoinWaitsItsTurn) {
    avatar::spawn_coin_burst(3);
    const avatar::State& a = avatar::state;
    for (int s = 0; s < avatar::burst_slots; ++s) EXPECT_EQ(a.burst[s].alive, s < 3 ? 1 : 0) << s;
    const int frame = shell::state.frame_count;
    const BurstRun run = run_burst(300);
    ASSERT_TRUE(run.ended);
    for (int s = 0; s < 3; ++s) {
        EXPECT_GE(run.first_flight[s], 2 * s + 1) << s;
        EXPECT_LE(run.first_flight[s], 2 * s + 11) << s;
    }
    EXPECT_GT(count_trace("DrawRotaGraph2F", {"system/coin01.png#0", "0.4"}, frame), 0);
    EXPECT_GE(count_trace("PlaySoundMem", "system/coinins.wav", frame), 1);
    EXPECT_LE(count_trace("PlaySoundMem", "system/coinins.wav", frame), 3);
    EXPECT_EQ(run.shake_after_clink, (std::vector<int>{1, 2, 0}));
    for (const avatar::BouncingBody& b : a.burst) EXPECT_EQ(b.alive, 0);
}

// A coin enters at the top of its arc, just above the stage (y between -50
// and 0), lands on y 550, bounces once and sinks away.
TEST_F(Effects, ABurstCoinFallsFromJustAboveTheStage) {
    avatar::spawn_coin_burst(1);
    const avatar::BouncingBody& b = avatar::state.burst[0];
    ASSERT_TRUE(run_frames_until([&] { return b.t > 0; }, 30));
    EXPECT_GE(550 - b.amplitude * b.height, -50);
    EXPECT_LE(550 - b.amplitude * b.height, 0.5);
    ASSERT_TRUE(run_frames_until([&] { return b.bounces == 2; }, 200));
    ASSERT_TRUE(run_frames_until([&] { return b.alive == 0; }, 10));
}

// x is whole pixels: a coin moving right (under 1 px a frame) keeps its
// place; one moving left drifts 1 px a frame.
TEST_F(Effects, OnlyACoinMovingLeftDrifts) {
    avatar::spawn_coin_burst(5);
    const avatar::State& a = avatar::state;
    std::vector<int> last(5, -1);
    for (int f = 0; f < 150; ++f) {
        ASSERT_TRUE(run_frames(1));
        for (int s = 0; s < 5; ++s) {
            const avatar::BouncingBody& b = a.burst[s];
            if (!b.alive || b.t == -999) continue;
            if (last[s] >= 0) {
                EXPECT_EQ(b.x, last[s] - (b.vx < 0 ? 1 : 0)) << s;
            }
            last[s] = b.x;
        }
    }
}

// Coins spawned while five are in flight take slots beyond the fifth; they
// fly, are drawn and free their slots like the others.
TEST_F(Effects, ABurstWhileFiveCoinsFlyIsDrawnAndFreedToo) {
    avatar::spawn_coin_burst(5);
    ASSERT_TRUE(run_frames(2));
    avatar::spawn_coin_burst(3);
    const avatar::State& a = avatar::state;
    for (int s = 0; s < 8; ++s) EXPECT_EQ(a.burst[s].alive, 1) << s;
    const BurstRun run = run_burst(400);
    ASSERT_TRUE(run.ended);
    for (int s = 5; s < 8; ++s) EXPECT_GT(run.first_flight[s], 0) << s;
    for (const avatar::BouncingBody& b : a.burst) EXPECT_EQ(b.alive, 0);
}

TEST_F(Effects, ATenCoinWinThrowsInTheAvatarThePetAndTenSmallCoins) {
    avatar::state.worn[avatar::pet_kind] = 1;
    win_one_row(9, 2);  // 5 coins at power 2
    const avatar::State& a = avatar::state;
    EXPECT_EQ(slot::state.payout, 10);
    EXPECT_EQ(a.celebration_bodies, 12);
    for (int i = 2; i < 12; ++i) EXPECT_DOUBLE_EQ(a.celebration[i].scale, 0.4) << i;
    const int frame = shell::state.frame_count;
    ASSERT_TRUE(run_frames_until([&] { return a.celebration[0].t > 0 && a.celebration[1].t > 0; }, 120));
    EXPECT_EQ(a.sink_offset, 200);  // the stage avatar keeps out of the way
    hold_still(300, 1);
    EXPECT_GT(count_trace("DrawRotaGraph2F", "system/pet_body.png#1", frame), 0);
    EXPECT_GT(count_trace("DrawRotaGraph2F", "system/face.png#3", frame), 0);
    ASSERT_TRUE(run_frames_until([&] { return a.celebration_finished == 1; }, 1000));
    EXPECT_EQ(a.celebration_running, 0);
    EXPECT_DOUBLE_EQ(a.avatar_x, 90);
    EXPECT_DOUBLE_EQ(a.ground_y, 436);
    EXPECT_GT(count_trace("PlaySoundMem", "system/coinins.wav", frame), 0);
}

TEST_F(Effects, APanelDropsTheAvatarAndPetOutButTheCoinsGoOn) {
    win_one_row(9, 2);
    avatar::State& a = avatar::state;
    ASSERT_TRUE(run_frames_until([&] { return a.celebration[0].t > 0 && a.celebration[1].t > 0; }, 120));
    core::cover_stage();
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(a.celebration[0].alive, 0);
    EXPECT_EQ(a.celebration[1].alive, 0);
    const auto alive = [](const avatar::BouncingBody& b) { return b.alive != 0; };
    EXPECT_TRUE(std::any_of(a.celebration + 2, a.celebration + 12, alive));
    EXPECT_EQ(a.celebration_running, 1);
}

// 202 bodies are asked for; 52 play: coins 2..50 large (0.8), coin 51 0.65.
TEST_F(Effects, ATwoHundredCoinWinIsCappedAtFiftyTwoBodies) {
    win_one_row(2, 0);  // 40 coins at full power, times 5
    const avatar::State& a = avatar::state;
    EXPECT_EQ(slot::state.payout, 200);
    EXPECT_EQ(a.celebration_count, 202);
    EXPECT_EQ(a.celebration_bodies, avatar::celebration_slots);
    for (int i = 2; i <= 50; ++i) EXPECT_DOUBLE_EQ(a.celebration[i].scale, 0.8) << i;
    EXPECT_DOUBLE_EQ(a.celebration[51].scale, 0.65);
    const int frame = shell::state.frame_count;
    ASSERT_TRUE(run_frames(60));
    EXPECT_GT(count_trace("DrawRotaGraph2F", {"system/coin01.png#0", "0.8"}, frame), 0);
}

}  // namespace
