#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/game_reset.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "shell/shell_state.h"
#include "slot/payout.h"
#include "slot/slot_state.h"
#include "slot_support.h"
#include "core/stage_shake.h"

namespace {

TEST(Payout, RowCoinsTimesThePowerMultiplier) {
    struct Case {
        int line_value[3];
        int power;
        int payout;
    };
    const Case cases[] = {
        {{10, 0, 0}, 4, 500},  // no counted wrong answer: times 5
        {{10, 0, 0}, 2, 200},
        {{0, 9, 1}, 3, 165},
        {{7, 6, 2}, 1, 70},
        {{8, 5, 4}, 4, 425},
        {{0, 0, 3}, 4, 75},
    };
    for (const Case& c : cases) {
        shell::reset_game();
        slot::State& m = slot::state;
        for (int k = 0; k < 3; ++k) m.line_value[k] = c.line_value[k];
        m.power = c.power;
        slot::payout_amount();
        EXPECT_EQ(m.payout, c.payout) << c.line_value[0] << " " << c.line_value[1] << " " << c.line_value[2];
    }
}

// A fifth of the pay-out at frames 0, 3, 6 and 9, the rest at frame 12, and
// only then the best balance and the net coins.
TEST(Payout, CountsInStepsAndSettlesAtFrameTwelve) {
    struct Case {
        int payout;
        std::vector<int> added;  // coins added by frames 0..12
    };
    const Case cases[] = {
        {7, {1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 3}},
        {3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}},
        {500, {100, 0, 0, 100, 0, 0, 100, 0, 0, 100, 0, 0, 100}},
    };
    for (const Case& c : cases) {
        shell::reset_game();
        slot::State& m = slot::state;
        m.coins = 40;
        m.best_coins = 45;
        m.payout = c.payout;
        for (int frame = 0; frame < 20; ++frame) {
            const int before = m.coins;
            core::frame_input.input_blocked = 0;
            slot::payout_step(1);
            const int expected = frame < 13 ? c.added[frame] : 0;
            EXPECT_EQ(m.coins - before, expected) << c.payout << " coins, frame " << frame;
            EXPECT_EQ(m.best_coins, frame < 12 ? 45 : std::max(45, 40 + c.payout)) << frame;
            EXPECT_EQ(m.net_coins, frame < 12 ? 0 : c.payout) << frame;
            EXPECT_EQ(core::frame_input.input_blocked, frame <= 15 ? 1 : 0) << frame;
        }
        EXPECT_EQ(m.coins, 40 + c.payout);
        EXPECT_EQ(core::stage_shake.shake_x, 0);
    }
}

// Every reel shows 0 on every row: the second reel makes three reach rows,
// the third three winning rows of 100 coins each.
struct WinCase {
    int wrong_answers;
    int power;
    int payout;
};
void PrintTo(const WinCase& c, std::ostream* os) {
    *os << c.wrong_answers << " wrong, power " << c.power << ", pays " << c.payout;
}

class Win : public SlotGame, public ::testing::WithParamInterface<WinCase> {};

TEST_P(Win, PaysTheLinesWithThePowerMultiplier) {
    const WinCase c = GetParam();
    uniform_strips(0, 0, 0);
    start_game_by_key();
    for (int i = 0; i < c.wrong_answers; ++i) {
        answer(false, false);
        ASSERT_TRUE(question_ready());
    }
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            ASSERT_TRUE(question_ready());
        }
        answer(true, false);
    }
    slot::State& m = slot::state;
    ASSERT_TRUE(run_frames_until([&] { return m.paid == 1; }, 20));
    EXPECT_EQ(m.power, c.power);
    EXPECT_EQ(m.score, 33);
    EXPECT_EQ(m.payout, c.payout);
    for (int v : m.line_value) EXPECT_EQ(v, 10);
    const int first = shell::state.frame_count - 1;
    const int target = m.payout_target;
    EXPECT_EQ(target - c.payout + c.payout / 5, m.coins);  // the first step is in
    ASSERT_TRUE(run_frames(30));
    EXPECT_EQ(m.coins, target);
    EXPECT_EQ(m.best_coins, target);
    EXPECT_EQ(count_trace("PlaySoundMem", "system/kounyuu.wav", first), 1);
    // the light of the top row is full (frame 1) from its fourth frame on
    EXPECT_EQ(count_trace("DrawGraph", "32\t136\tsystem/linelightatari.png#1", first), 28);
    // back to the hub: the pay-out state is cleared
    tap("RETURN");
    ASSERT_TRUE(run_frames_until([] { return core::scene_state.scene == 5; }, 10));
    EXPECT_EQ(m.paid, 0);
    EXPECT_EQ(m.score, 0);
    EXPECT_EQ(m.payout_counter, 0);
    EXPECT_EQ(m.power, 0);
}

INSTANTIATE_TEST_SUITE_P(Power, Win, ::testing::Values(WinCase{0, 4, 1500}, WinCase{2, 2, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.wrong_answers) + "WrongAnswers";
                         });

// From 3 coins exactly two free coins land; then the other sprites vanish.
// Free coins never raise the best balance.
TEST_F(SlotGame, TopUpFromThree) {
    slot::State& m = slot::state;
    ASSERT_TRUE(run_frames_until([&] { return m.coins >= 5; }, 100));
    ASSERT_TRUE(run_frames(1));
    m.coins = 3;
    m.best_coins = 0;
    const int net = m.net_coins;
    const int frame = shell::state.frame_count;
    ASSERT_TRUE(run_frames(80));
    EXPECT_EQ(m.coins, 5);
    EXPECT_EQ(m.net_coins, net + 2);
    EXPECT_EQ(m.best_coins, 0);
    EXPECT_EQ(count_trace("PlaySoundMem", "system/coinins.wav", frame), 2);
    const int last = shell::state.frame_count - 1;
    EXPECT_EQ(count_trace("DrawRotaGraph2F", "system/coin01.png#0", last), 0);  // no coin still moving
    EXPECT_EQ(count_trace("DrawGraph", "810\t476\tsystem/coinslot2.png#0", last), 1);
    EXPECT_EQ(count_trace("DrawGraph", "system/coinslot.png#0", last), 0);
}

// The lever is pulled once as a game starts, with its sound on the first frame.
TEST_F(SlotGame, LeverPullsOnceAtTheStart) {
    const int frame = shell::state.frame_count;
    start_game_by_key();
    const std::vector<int> pulls = frames_of("PlaySoundMem", "system/leverstart.wav", frame);
    ASSERT_EQ(pulls.size(), 1u);
    std::vector<std::string> heights;
    for (int y : {442, 460, 474, 484, 490, 492, 490, 484, 474, 460, 420}) heights.push_back(std::to_string(y));
    for (size_t i = 0; i < heights.size(); ++i) {
        const int x = i + 1 < heights.size() ? 46 : 48;
        const std::string at = std::to_string(x) + "\t" + heights[i] + "\tsystem/lever.png#0";
        EXPECT_EQ(count_in_frame("DrawGraph", at, pulls[0] + static_cast<int>(i)), 1)
            << "frame " << i;
    }
}

}  // namespace
