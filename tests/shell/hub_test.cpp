#include <gtest/gtest.h>

#include <string>

#include "avatar/avatar_state.h"
#include "kit/kit.h"
#include "media/media_state.h"
#include "quiz/quiz_state.h"
#include "scenario_support.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "core/window_form.h"
#include "shell/shell_state.h"
#include "slot/slot_state.h"

namespace {

class Hub : public Scenario {
protected:
    void SetUp() override { fresh_hub(); }
    void fresh_hub() {
        start();
        reach_hub();
    }
};

// Each row of the hub's input table, from a hub at rest: the screen it opens on
// the frame of the press, with a key click, and the avatar's tip offer withdrawn.
TEST_F(Hub, KeysAndRegionsOpenTheirScreens) {
    const struct {
        const char* key;  // or nullptr for a press at (x, y)
        int x, y;
        int screen;
    } cases[] = {
        {"1", 0, 0, 1},         {"2", 0, 0, 4},         {"NUMPAD3", 0, 0, 77},  {"4", 0, 0, 33},
        {"5", 0, 0, 44},        {"6", 0, 0, 6},         {"BACK", 0, 0, 10},     {nullptr, 100, 70, 4},
        {nullptr, 100, 280, 10}, {nullptr, 930, 230, 88}, {nullptr, 910, 270, 877}, {nullptr, 950, 270, 8},
        {nullptr, 930, 180, 19}, {"PRIOR", 0, 0, 877},    {"NEXT", 0, 0, 8},
    };
    for (const auto& c : cases) {
        fresh_hub();
        core::window_form.window_mode = 3;
        // A picture shown (the player keeps it so while one has been readied) and two tracks.
        media::state.picture_shown = 1;
        media::state.picture_readied = 1;
        media::state.picture_enabled_total = 1;
        media::state.track_enabled_total = 2;
        avatar::state.tip_offer = 1;
        if (c.key)
            tap(c.key);
        else
            click(c.x, c.y);
        ASSERT_TRUE(run_frames(1));
        const std::string what = c.key ? c.key : std::to_string(c.x) + "," + std::to_string(c.y);
        EXPECT_EQ(core::scene_state.menu_screen, c.screen) << what;
        EXPECT_EQ(avatar::state.tip_offer, 0) << what;
        EXPECT_EQ(count_trace("PlaySoundMem", "", shell::state.frame_count - 1), 1) << "key click for " << what;
    }
}

// Page Up and Page Down step tracks only while the track buttons show.
TEST_F(Hub, TrackKeysNeedTwoTracks) {
    media::state.track_enabled_total = 1;
    for (const char* key : {"PRIOR", "NEXT"}) {
        tap(key);
        ASSERT_TRUE(run_frames(3));
        EXPECT_EQ(core::scene_state.menu_screen, 0) << key;
    }
}

TEST_F(Hub, TipKeyWaitsForTheTipCard) {
    tap("6");
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::scene_state.menu_screen, 6);
    EXPECT_EQ(core::scene_state.tip_active, 1);
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::scene_state.menu_screen, 6);
    EXPECT_EQ(avatar::state.menu_walk_request, 1);
    core::set_tip_active(0);  // what the tip card does when it ends
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::scene_state.menu_screen, 0);
    ASSERT_TRUE(settle_hub());
    core::set_tip_active(1);  // a tip still showing: key 6 does nothing
    tap("6");
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::scene_state.menu_screen, 0);
}

TEST_F(Hub, PitchStripSingsOncePerPress) {
    click(30, 400);
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::frame_input.hit_code, 501);
    EXPECT_EQ(shell::state.pitch_edge, 0);
    EXPECT_EQ(core::scene_state.menu_screen, 0);
    ASSERT_TRUE(run_frames(3));
    EXPECT_EQ(shell::state.pitch_edge, 1);
}

TEST_F(Hub, KeyOneStartsAGameOnceThePadHasLeft) {
    slot::state.coins = 5;
    const int net = slot::state.net_coins;
    tap("1");
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::scene_state.menu_screen, 1);
    ASSERT_TRUE(run_frames_until([] { return core::scene_state.scene == 0; }, 40));
    EXPECT_EQ(quiz::state.hub_slide, 0);
    EXPECT_EQ(slot::state.coins, 0);
    EXPECT_EQ(slot::state.net_coins, net - 5);
    EXPECT_EQ(slot::state.power, 4);
    EXPECT_EQ(quiz::state.question_state, 1);
}

TEST_F(Hub, ClickOnEmptySpaceStartsAGame) {
    click(500, 300);
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::scene_state.menu_screen, 1);
}

TEST_F(Hub, BackspaceEndsTheProgramThroughTheExitScreen) {
    tap("BACK");
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::scene_state.menu_screen, 10);
    EXPECT_TRUE(runs_to_end(2000));
    EXPECT_EQ(shell::state.loop_result, 0);
    EXPECT_EQ(DxLib_End(), 0);  // start-up's tail ends the kit a second time
}

TEST_F(Hub, LeaveFullScreenEndsItsStepAfterTwentyFrames) {
    core::window_form.window_mode = 3;
    core::set_menu_screen(19);
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::window_form.window_mode, -1);  // applied at the next frame's start
    EXPECT_EQ(core::frame_input.input_blocked, 1);
    ASSERT_TRUE(run_frames(18));
    EXPECT_EQ(core::scene_state.menu_screen, 19);
    EXPECT_EQ(core::window_form.window_mode, 0);
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::scene_state.menu_screen, 0);
    EXPECT_EQ(shell::state.leave_full_counter, 0);
}

TEST_F(Hub, NoQuestionSetsEndTheProgram) {
    core::set_menu_screen(-1);
    EXPECT_TRUE(runs_to_end(2000));
    EXPECT_EQ(shell::state.loop_result, 0);
}

}  // namespace
