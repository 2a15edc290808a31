// A capsule from coins won at the slot machine to the set panel: the win
// pays, the shop sells a capsule for it, the celebration presents it, the hub
// pops it up, the set panel reveals it and its button steps the costume,
// and a weight changed there holds for the next question.
#include <vector>

#include "avatar/avatar_state.h"
#include "core/codes.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/scene_state.h"
#include "slot/slot_state.h"
#include "quiz/set_panel.h"
#include "rewards_support.h"

namespace {

std::vector<int> stepped;
void step_kind(int kind) { stepped.push_back(kind); }

class CapsuleJourney : public Rewards {
protected:
    void TearDown() override { quiz::set_panel_avatar({}); }
    // Every cell of every reel the same symbol: each game's three lines win.
    static void winning_strips() {
        for (auto& reel : slot::state.reel_strip)
            for (int& cell : reel) cell = 0;
        slot::state.strips_built = 1;
    }
};

TEST_F(CapsuleJourney, WonCoinsBuyACapsuleThatTheSetPanelReveals) {
    start(2);
    stepped.clear();
    quiz::set_panel_avatar({step_kind, nullptr});
    slot::state.coins = 0;
    winning_strips();
    while (slot::state.coins < 100) {
        answer_many(3, true);
        ASSERT_TRUE(run_frames_until([] { return slot::state.paid == 1; }, 60));
        ASSERT_TRUE(run_frames(40));
        leave_result();
    }
    const int coins = slot::state.coins;

    tap("3");
    ASSERT_TRUE(run_frames_until([] { return avatar::state.shop_slide == 16; }, 60));
    click(150, 80);
    ASSERT_TRUE(run_frames(4));
    ASSERT_EQ(avatar::state.present_tier, 1);
    EXPECT_EQ(slot::state.coins, coins - 100);
    const int kind = avatar::state.prize_kind;
    ASSERT_TRUE(run_frames_until([] { return core::scene_state.menu_screen == 0; }, 300));
    ASSERT_TRUE(run_frames_until([] { return avatar::state.last_prize > 1000; }, 200));
    ASSERT_TRUE(settle_hub());

    tap("4");
    ASSERT_TRUE(run_frames_until([] { return quiz::state.open_progress == 20; }, 60));
    ASSERT_TRUE(run_frames_until([] { return avatar::state.last_prize == 0; }, 100));
    // The prize's own button, then set 2's plus.
    const int x = kind < 9 ? 648 + 120 * (kind / 3) : 648 + 120 * (kind - 9);
    const int y = kind < 9 ? 342 + 50 * (kind % 3) : 492;
    click(x, yo + y);
    ASSERT_TRUE(run_frames(4));
    EXPECT_EQ(stepped, std::vector<int>{kind});
    click(225, yo + 39 + 50 + 11);
    ASSERT_TRUE(run_frames(4));
    EXPECT_EQ(question_bank::state.set_weight[1], 2);
    EXPECT_EQ(question_bank::state.max_weight, 2);
    tap("RETURN");
    // The media screen follows the panel; a second key closes it.
    ASSERT_TRUE(run_frames_until([] { return core::scene_state.menu_screen == menu::media; }, 60));
    ASSERT_TRUE(run_frames(10));
    tap("RETURN");
    ASSERT_TRUE(settle_hub());
    EXPECT_EQ(question_bank::state.set_weight[1], 2);
}

}  // namespace
