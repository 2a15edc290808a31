// The avatar in the running game: standing and strolling in the hub with
// and without its pet, cheering, each of the three shots with their flashes
// over the big and the small reels, knocked back, singing, holding up a tip
// card and thrown in by the celebration. Each moment checks what was drawn;
// with REELWISE_SHOTS set to a folder the game is rasterised and each
// moment is saved there as a screenshot to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avatar/celebration.h"
#include "avatar_support.h"
#include "avatar/avatar_state.h"
#include "question_bank/question_bank_state.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "shell/shell_state.h"
#include "slot/slot_state.h"
#include "support/screen_pixels.h"

namespace {

namespace act = avatar::action;

class GameShots : public AvatarGame {
protected:
    bool rasterise() const override { return !shot_folder().empty(); }

    // The frame just run shows the stage avatar; saved when screenshots are wanted.
    void moment(const std::string& name) {
        const int frame = shell::state.frame_count - 1;
        const std::string torso = "system/torso1.png#" + std::to_string(avatar::state.worn[1]);
        EXPECT_GE(count_trace("DrawRotaGraph2F", torso, frame), 1) << name;
        if (!shot_folder().empty()) save_back_screen(shot_folder() + "/game " + name + ".png");
    }

    static void dress(const std::vector<int>& worn) {
        for (int kind = 0; kind < avatar::kind_count; ++kind) avatar::state.worn[kind] = worn[kind];
    }

    // Runs frames until the avatar is in `state` with `phase` reached.
    static bool until_pose(int state, int phase, int limit = 120) {
        return run_frames_until(
            [&] { return avatar::state.avatar_state == state && avatar::state.anim_phase >= phase; }, limit);
    }
};

const std::vector<int> plain = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const std::vector<int> mixed = {3, 2, 4, 6, 7, 0, 1, 1, 2, 6, 1};
const std::vector<int> fancy = {9, 6, 8, 11, 11, 9, 2, 8, 5, 5, 4};

TEST_F(GameShots, TheHubWithAndWithoutThePet) {
    dress(plain);
    hold_still(300, 1);
    ASSERT_TRUE(run_frames(20));
    moment("hub standing");
    dress(mixed);
    hold_still(300, -1);
    ASSERT_TRUE(run_frames(30));
    EXPECT_GE(count_trace("DrawRotaGraph2F", "system/pet_body.png#1", shell::state.frame_count - 1), 1);
    moment("hub standing left with pet");
    avatar::state.avatar_state = act::stroll;
    ASSERT_TRUE(run_frames(6));
    moment("hub strolling with pet");
    avatar::state.sing_timer = 1;
    ASSERT_TRUE(run_frames(10));
    moment("hub singing with pet");
}

TEST_F(GameShots, CheeringAndKnockedBack) {
    dress(fancy);
    start_game_by_key();
    hold_still(250, 1);
    answer(true, false);
    ASSERT_TRUE(until_pose(act::cheer, 10));
    ASSERT_TRUE(run_frames(6));
    moment("cheering");
    ASSERT_TRUE(question_ready());
    hold_still(250, -1);
    tap(std::to_string(question_bank::state.correct_choice % 4 + 1));
    ASSERT_TRUE(until_pose(act::knock_back, 10));
    moment("knocked back left");
}

// The special move's picture sweeps over the reel being slid with the big
// reels, and over the small reels at the right with reel scale 0.
TEST_F(GameShots, TheThreeShotsOverBigAndSmallReels) {
    for (double scale : {1.0, 0.0}) {
        const std::string tag = scale > 0 ? " big reels" : " small reels";
        dress(scale > 0 ? mixed : fancy);
        slot::state.reel_scale = scale;
        uniform_strips(4, 4, 4);
        start_game_by_key();
        const char* names[] = {"shot", "jump shot", "somersault shot"};
        const int states[] = {act::shot, act::jump_shot, act::somersault_shot};
        for (int reel = 0; reel < 3; ++reel) {
            hold_still(reel == 0 ? 380 : 200, 1);
            answer(true, true);
            ASSERT_TRUE(run_frames_until([] { return avatar::state.special_timer == 2; }, 40)) << reel << tag;
            EXPECT_EQ(avatar::state.avatar_state, states[reel]);
            const int frame = shell::state.frame_count - 1;
            const std::vector<std::string> flash =
                trace_matching("DrawExtendGraph", {"system/hissatupika.png#0"}, frame);
            ASSERT_EQ(flash.size(), 1u) << reel << tag;
            const int k = -2;  // the picture's slide on its first frame
            const int x1 = scale > 0 ? 2 * (111 * reel + k) - 222 : 2 * k + 590;
            EXPECT_EQ(trace_argument(flash[0], 0), std::to_string(x1)) << reel << tag;
            const int lane = (slot::state.slide_row - 2) * 47;  // the pay row the reel slides to
            EXPECT_EQ(trace_argument(flash[0], 1), std::to_string(scale > 0 ? 2 * lane : -30)) << reel << tag;
            ASSERT_TRUE(run_frames_until([] { return avatar::state.flash_timer >= 4; }, 20));
            moment(names[reel] + tag);
            if (reel < 2) {
                ASSERT_TRUE(question_ready());
            }
        }
        ASSERT_TRUE(run_frames_until([] { return core::scene_state.scene == 3 && !core::frame_input.input_blocked; }, 300));
        tap("SPACE");
        ASSERT_TRUE(settle_hub());
        // The won game's celebration has the stage until it comes to rest.
        ASSERT_TRUE(run_frames_until([] { return avatar::state.celebration_running == 0; }, 1000));
    }
}

TEST_F(GameShots, HoldingUpATipCard) {
    dress(mixed);
    hold_still(260, 1);
    avatar::state.menu_walk_request = 1;
    ASSERT_TRUE(run_frames_until([] { return avatar::state.shot_count >= 10; }, 120));
    moment("tip card");
}

TEST_F(GameShots, ThrownInByTheCelebration) {
    dress(mixed);
    avatar::State& a = avatar::state;
    slot::state.payout = 30;
    avatar::update_celebration(avatar::Celebration::start, 30);
    ASSERT_TRUE(run_frames_until([&] { return a.celebration[0].t > 0 && a.celebration[0].height < 0.6; }, 200));
    // The celebration draws the avatar itself while the stage avatar hides.
    EXPECT_EQ(a.sink_offset, 200);
    const int frame = shell::state.frame_count - 1;
    EXPECT_GE(count_trace("DrawRotaGraph2F", "system/face.png#3", frame), 1);
    if (!shot_folder().empty()) save_back_screen(shot_folder() + "/game celebration.png");
}

}  // namespace
