// Key 6 in the hub: the avatar walks out and holds up a tip card, which pops
// up, bobs, and hands the hub back, whatever the number of tip cards and
// whatever key is held; the hub never waits for good.
#include <string>

#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "quiz/quiz_state.h"
#include "core/scene_state.h"
#include "slot/slot_state.h"
#include "rewards_support.h"

namespace {

class TipCard : public Rewards {};

// What the avatar does once it has walked out with a requested tip: offer
// it, showing the next card.
void avatar_arrives() {
    avatar::State& a = avatar::state;
    a.tip_offer = 1;
    a.tip_index = a.tip_index + 1 > core::assets.tip_count ? 1 : a.tip_index + 1;
}

TEST_F(TipCard, FromTheHubAndBackWithNoneOneOrManyCards) {
    for (int tips : {0, 1, 3}) {
        SCOPED_TRACE(tips);
        start(1, tips);
        ASSERT_EQ(core::assets.tip_count, tips);
        tap("6");
        ASSERT_TRUE(run_frames(20));
        EXPECT_EQ(core::scene_state.menu_screen, 6);
        EXPECT_EQ(avatar::state.menu_walk_request, 1);
        EXPECT_EQ(quiz::state.hub_slide, 0) << "the menu pad has slid away";
        // The avatar walks out and offers the tip.
        ASSERT_TRUE(run_frames_until([] { return avatar::state.tip_offer == 1; }, 400));
        const int from = frame();
        ASSERT_TRUE(run_frames_until([] { return core::scene_state.menu_screen == 0; }, 20));
        EXPECT_EQ(frame() - from, 7) << "the hub is back on the card's eighth frame";
        EXPECT_EQ(core::scene_state.tip_active, 0);
        EXPECT_EQ(count_trace("PlaySoundMem", {"system/talkusagi.wav"}, from), 1);
        const int cards = count_trace("DrawRotaGraph2F", {"system/talk/tips1.png#0"}, from);
        EXPECT_EQ(cards, tips == 0 ? 0 : 6) << "from the card's third frame on";
        ASSERT_TRUE(settle_hub());
        // The avatar still holds the card up in the hub, full size.
        if (tips > 0) {
            EXPECT_GT(count_trace("DrawRotaGraph2F", {"0\t196\t1\t0\tsystem/talk/tips1.png#0"}, from), 10);
        }
    }
}

TEST_F(TipCard, CardStandsAtTheAvatarsHandsAndBobs) {
    start(1, 3);
    tap("6");
    ASSERT_TRUE(run_frames(20));
    ASSERT_TRUE(run_frames_until([] { return avatar::state.tip_offer == 1; }, 400));
    const int from = frame();
    const std::string card = "system/talk/tips" + std::to_string(avatar::state.tip_index) + ".png#0";
    ASSERT_TRUE(run_frames(11));  // the card's first twelve frames, the offer's included
    // At (avatar_x + 80, 460 + bob), about the point 84 pixels above the card's
    // bottom (the walking avatar's x has fractions, so only y is compared).
    // The bob is half a pixel for the first ten frames, then a pixel.
    const std::string low = std::to_string(460 + yo) + ".5\t0\t196\t";
    const std::string high = std::to_string(461 + yo) + "\t0\t196\t";
    EXPECT_EQ(count_trace("DrawRotaGraph2F", {low + "0.2\t0\t" + card}, from), 1);
    EXPECT_EQ(count_trace("DrawRotaGraph2F", {low + "1.05\t0\t" + card}, from), 1);
    EXPECT_EQ(count_trace("DrawRotaGraph2F", {high + "1\t0\t" + card}, from), 3);
}

TEST_F(TipCard, HubComesBackWhenTheAvatarNeverOffers) {
    start(1, 3);
    tap("6");
    ASSERT_TRUE(run_frames(20));
    ASSERT_EQ(core::scene_state.menu_screen, 6);
    ASSERT_TRUE(run_frames_until([] { return core::scene_state.menu_screen == 0; }, 300));
    EXPECT_EQ(core::scene_state.tip_active, 0);
    ASSERT_TRUE(settle_hub());
    // And a new request works as before.
    tap("6");
    ASSERT_TRUE(run_frames(3));
    EXPECT_EQ(core::scene_state.menu_screen, 6);
}

TEST_F(TipCard, AHeldKeyNeverKeepsTheHub) {
    for (const char* key : {"6", "RETURN", "2"}) {
        SCOPED_TRACE(key);
        start(1, 3);
        tap("6");
        ASSERT_TRUE(run_frames(2));
        script_from_next_frame(std::string("0 down ") + key + "\n");
        int returns = 0;
        int previous = core::scene_state.menu_screen;
        for (int i = 0; i < 200; ++i) {
            // The avatar offers whenever a tip is requested.
            if (avatar::state.menu_walk_request && !avatar::state.tip_offer) avatar_arrives();
            ASSERT_TRUE(run_frames(1));
            if (previous == 6 && core::scene_state.menu_screen != 6) ++returns;
            previous = core::scene_state.menu_screen;
        }
        EXPECT_GE(returns, 1);
        script_from_next_frame(std::string("0 up ") + key + "\n");
        EXPECT_TRUE(run_frames_until(
            [] {
                if (avatar::state.menu_walk_request && !avatar::state.tip_offer) avatar_arrives();
                return core::scene_state.tip_active == 0 && core::scene_state.menu_screen != 6;
            },
            60));
    }
}

}  // namespace
