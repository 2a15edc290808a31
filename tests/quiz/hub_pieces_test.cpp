// The hub and title pieces, one routine per frame: menu pad and capsule
// pop-up, curtains, next-page marker, view toggle, coin and pay-out panels,
// milestone picture, side buttons, pitch indicator, jolt, and the title.
#include <string>

#include "avatar/avatar_state.h"
#include "kit/kit.h"
#include "kit/kit_run.h"
#include "media/media_state.h"
#include "quiz/hub_pieces.h"
#include "quiz/quiz_state.h"
#include "quiz_test_support.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "slot/slot_state.h"
#include "core/stage_cover.h"
#include "slot/coins.h"
#include "core/stage_shake.h"

namespace {

// Starts the program with a short word list, then clears the trace so every count below begins at
// zero; the hub routines are then called directly, one call per frame, without running the main
// loop.
class HubPieces : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        folder.write("system/sys.txt", sys_txt(7, 0));
        folder.write("questions/words.txt", "dog\ninu\ncat\nneko\nbird\ntori\nfish\nsakana\n");
        write_quiz_assets();
        start();
        kit::clear_trace();
    }
    template <typename Step>
    static void frames(int n, Step step) {
        for (int i = 0; i < n; ++i) step();
    }
};

TEST_F(HubPieces, MenuPadSlidesInAndPopsUpANewCapsule) {
    avatar::state.last_prize = 201;  // tier 2, kind 1
    // While the pad slides in, input stays blocked and the capsule is not drawn yet.
    frames(15, [] { quiz::menu_pad(1); });
    EXPECT_EQ(core::frame_input.input_blocked, 1);
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"system/presentmini.png#1"}), 0);
    // input_blocked is cleared by hand so the next check shows that the pad stops setting it once
    // it is fully in.
    core::frame_input.input_blocked = 0;
    kit::clear_trace();
    frames(100, [] { quiz::menu_pad(1); });
    EXPECT_EQ(core::frame_input.input_blocked, 0);
    // Fully in: 355 pixels down from -375.
    EXPECT_EQ(count_trace("DrawGraph", {"-5\t-20\tsystem/menupad01.png#0"}), 100);
    // The capsule of tier 2 for 90 frames at the pad's corner, from a twentieth of its size.
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"31\t159\t45\t45", "system/presentmini.png#1"}), 90);
    // The pop-up lasts 90 frames: it starts at 0.2 scale for two frames, stays at full size for
    // most of its run and passes 0.8 once.
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"31\t159\t45\t45\t0.2\t0\tsystem/presentmini.png#1"}), 2);
    EXPECT_GE(count_trace("DrawRotaGraph2", {"31\t159\t45\t45\t1\t0\tsystem/presentmini.png#1"}), 62);
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"31\t159\t45\t45\t0.8\t0\tsystem/presentmini.png#1"}), 1);
    // 1000 is added to last_prize once its pop-up ends, so 201 becomes 1201.
    EXPECT_EQ(avatar::state.last_prize, 1201);

    // A pad that slides out ends a running pop-up.
    avatar::state.last_prize = 301;
    // Ten frames start a pop-up for the new prize 301, and a single frame of sliding out ends it
    // at once.
    frames(10, [] { quiz::menu_pad(1); });
    quiz::menu_pad(0);
    EXPECT_EQ(avatar::state.last_prize, 1301);
    EXPECT_EQ(quiz::state.pad_popup_counter, 0);
    frames(20, [] { quiz::menu_pad(0); });
    // Twenty more frames of sliding out bring hub_slide back to 0.
    EXPECT_EQ(quiz::state.hub_slide, 0);
}

// curtain picks one of three pictures of the curtain from its counter and returns 1 once the
// curtain is lifted.
TEST_F(HubPieces, CurtainFramesByCounter) {
    const struct {
        int counter, dir;
        std::string draw;  // empty: nothing drawn
        int result;
    } cases[] = {
        {1, 1, "system/blackmatflashx3.png#2\t0", 0},  // lowered to 0: opaque black
        {0, 0, "system/blackmatflashx3.png#2\t1", 0},
        {2, 2, "system/blackmatflashx3.png#2\t1", 0},  // held
        {2, 0, "system/blackmatflashx3.png#1\t1", 0},
        {4, 1, "system/blackmatflashx3.png#1\t1", 0},
        {5, 0, "system/blackmatflashx3.png#0\t1", 0},
        {10, 2, "system/blackmatflashx3.png#0\t1", 0},
        {9, 0, "", 1},  // fully lifted
        {10, 0, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.counter << " dir " << c.dir);
        // Only curtain 1 is used; its counter is set directly before each call.
        quiz::state.curtain_counter[1] = c.counter;
        kit::clear_trace();
        // The result is 1 only in the fully lifted cases, and nothing is drawn then.
        EXPECT_EQ(quiz::curtain(1, c.dir), c.result);
        if (c.draw.empty())
            EXPECT_EQ(count_trace("DrawExtendGraph"), 0);
        else
            EXPECT_EQ(count_trace("DrawExtendGraph", {"0\t0\t960\t600\t" + c.draw}), 1);
    }
}

// Without the marker flag, nothing is drawn.
TEST_F(HubPieces, NextPageMarkerBlinksWhileAScreenWaits) {
    quiz::draw_next_page_marker();
    EXPECT_EQ(count_trace("DrawGraph"), 0);
    quiz::state.next_page_marker = 1;
    // The marker picture steps from 0 to 3 every four frames and wraps around; the first picture
    // lasts only three frames.
    const int expected[] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0, 1};
    for (int picture : expected) {
        kit::clear_trace();
        quiz::draw_next_page_marker();
        EXPECT_EQ(count_trace("DrawGraph", {"904\t520\tsystem/kaigyouwakutuki.png#" + std::to_string(picture)}), 1);
    }
}

// Holding Space hides the UI and keeps the panel open, and the toggle does not finish during the
// first twelve frames.
TEST_F(HubPieces, ViewToggleIgnoresKeysForTwelveFrames) {
    core::frame_input.key_state[DIK_SPACE] = 1;
    int frame = 0;
    for (; frame < 12; ++frame) {
        EXPECT_EQ(quiz::run_view_toggle(), 0);
        EXPECT_EQ(core::stage_cover.ui_hidden, 1);
        EXPECT_EQ(core::stage_cover.panel_open, 1);
        // The closing flag is raised on the twelfth frame only.
        EXPECT_EQ(quiz::state.view_toggle_closing, frame == 11 ? 1 : 0);
    }
    core::frame_input.key_state[DIK_SPACE] = 0;
    int result = 0;
    // After Space is released, the toggle takes 11 more frames to return 1; the cap of 100 frames
    // ends the loop if it never finishes.
    while (result == 0 && frame < 100) {
        result = quiz::run_view_toggle();
        EXPECT_EQ(core::stage_cover.ui_hidden, 0);
        ++frame;
    }
    EXPECT_EQ(result, 1);
    EXPECT_EQ(frame, 12 + 11);
    EXPECT_EQ(core::stage_cover.panel_open, 0);
    EXPECT_EQ(quiz::state.view_toggle_counter, 0);
    // The toggle leaves input blocked after it closes.
    EXPECT_EQ(core::frame_input.input_blocked, 1);
}

// The pay-out panel is drawn only while a score is being paid out; 60 frames with no pay-out draw
// just the coin figure.
TEST_F(HubPieces, PayoutPanelOnlyAfterAWinAndTwentyFiveFramesMore) {
    slot::state.coins = 123;
    frames(60, [] { quiz::coin_panel(quiz::PanelMove::slide_in, slot::coin_figures()); });
    EXPECT_EQ(count_trace("DrawExtendGraph", {"system/winwin.png#0"}), 0);
    EXPECT_GE(count_trace("DrawFormatStringToHandle", {"20\t255,255,255", "123"}), 1);

    slot::state.payout = 40;
    slot::state.score = 10;
    kit::clear_trace();
    frames(10, [] { quiz::coin_panel(quiz::PanelMove::slide_in, slot::coin_figures()); });
    EXPECT_EQ(count_trace("DrawExtendGraph", {"system/winwin.png#0"}), 10);
    // The pay-out figure is drawn in the panel on every frame.
    EXPECT_EQ(count_trace("DrawFormatStringToHandle", {"100\t255,255,255", "40"}), 10);
    slot::state.score = 0;
    kit::clear_trace();
    frames(60, [] { quiz::coin_panel(quiz::PanelMove::slide_in, slot::coin_figures()); });
    // 25 frames at full width, then 150, 130, ... 10.
    EXPECT_EQ(count_trace("DrawExtendGraph", {"system/winwin.png#0"}), 25 + 8);
    // Eight shrinking frames, 150 down to 10 in steps of 20, bring the panel width to 0.
    EXPECT_EQ(quiz::state.payout_panel_width, 0);

    // Sliding out: once the coin panel is gone the pay-out panel is not updated.
    slot::state.score = 10;
    kit::clear_trace();
    frames(20, [] { quiz::coin_panel(quiz::PanelMove::slide_out, slot::coin_figures()); });
    // Twenty frames of sliding out empty the coin panel, and the pay-out panel gets only 18 draws.
    EXPECT_EQ(quiz::state.coin_panel_counter, 0);
    EXPECT_EQ(count_trace("DrawExtendGraph", {"system/winwin.png#0"}), 18);
}

// An argument of 6 draws nothing and leaves the counter at 0; 2 drops the picture in; with 0 the
// level moves from 1 to 3 on the eighteenth call, and nothing is drawn after that.
TEST_F(HubPieces, MilestonePictureDropsInAndRaisesTheNextMilestone) {
    quiz::milestone_picture(6);
    EXPECT_EQ(count_trace("DrawRotaGraph2"), 0);
    EXPECT_EQ(quiz::state.milestone_counter, 0);

    frames(17, [] { quiz::milestone_picture(2); });
    // Input is blocked while the picture drops.
    EXPECT_EQ(core::frame_input.input_blocked, 1);
    core::frame_input.input_blocked = 0;
    frames(13, [] { quiz::milestone_picture(2); });
    EXPECT_EQ(core::frame_input.input_blocked, 0);
    EXPECT_EQ(core::frame_input.chime_request, 1);
    // From a full screen above, resting at the middle of the stage from frame 18.
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"480\t-242\t340\t170\t1\t0\tsystem/yattane.png#1"}), 1);
    // The drop starts at y -242 and lands at 302, 544 pixels lower, where the picture stays for at
    // least 13 frames.
    EXPECT_GE(count_trace("DrawRotaGraph2", {"480\t302\t340\t170\t1\t0\tsystem/yattane.png#1"}), 13);
    // The counter stops at 18 once the picture rests.
    EXPECT_EQ(quiz::state.milestone_counter, 18);
    EXPECT_EQ(quiz::state.milestone_level, 1);
    frames(17, [] { quiz::milestone_picture(0); });
    EXPECT_EQ(quiz::state.milestone_level, 1);
    quiz::milestone_picture(0);
    EXPECT_EQ(quiz::state.milestone_level, 3);
    kit::clear_trace();
    quiz::milestone_picture(0);
    EXPECT_EQ(count_trace("DrawRotaGraph2"), 0);
}

// Each button slides in to x 897; the buttons are 48 pixels apart from y 154, so button 4 sits at
// 154 + 4 * 48 = 346.
TEST_F(HubPieces, SideButtonsSlideInFromTheRight) {
    frames(20, [] {
        for (int k = 0; k < 5; ++k) quiz::side_button(k, 1, media::state.paused);
    });
    for (int k = 0; k < 4; ++k)
        EXPECT_GE(count_trace("DrawGraph", {"897\t" + std::to_string(154 + 48 * k) + "\tsystem/extbutton.png#" + std::to_string(k)}), 5);
    // Button 4 uses picture 5 while media is not paused and picture 4 when it is paused.
    EXPECT_GE(count_trace("DrawGraph", {"897\t346\tsystem/extbutton.png#5"}), 5);
    media::state.paused = 1;
    kit::clear_trace();
    quiz::side_button(4, 1, media::state.paused);
    EXPECT_EQ(count_trace("DrawGraph", {"897\t346\tsystem/extbutton.png#4"}), 1);
    kit::clear_trace();
    // Sliding out takes 14 drawn frames; by the fifteenth the counter is 0 and nothing is drawn.
    frames(15, [] { quiz::side_button(4, 0, media::state.paused); });
    EXPECT_EQ(count_trace("DrawGraph"), 14);
    EXPECT_EQ(quiz::state.side_button_counter[4], 0);
}

// The indicator is drawn only while the song timer runs.
TEST_F(HubPieces, PitchIndicatorFollowsTheSong) {
    quiz::pitch_indicator();
    EXPECT_EQ(count_trace("DrawRotaGraph2"), 0);
    core::frame_input.pitch_pos = 500;
    for (int n = 1; n <= 40; ++n) {
        avatar::state.sing_timer = n;
        quiz::pitch_indicator();
    }
    // After 40 singing frames at pitch 500, the knob rests at 160 and its own timer reads 26.
    EXPECT_EQ(quiz::state.pitch_knob, 160);
    EXPECT_EQ(quiz::state.pitch_knob_timer, 26);
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"32\t479\t10\t95\t1\t0\tsystem/singingbar.png#0"}), 40);
    EXPECT_GE(count_trace("DrawRotaGraph2", {"32\t559\t17\t17\t1\t0\tsystem/vlmemb.png#0"}), 20);
    avatar::state.sing_timer = 0;
    kit::clear_trace();
    frames(20, [] { quiz::pitch_indicator(); });
    // Once singing stops, the bar stays for 12 more frames.
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"system/singingbar.png#0"}), 12);
}

// Each mode steps through fixed offsets that change every three frames, and flash_offset always
// equals shake_x; mode 1 is still by frame 16 and mode 2 by frame 22.
TEST_F(HubPieces, JoltShakesInStepsOfThreeFrames) {
    const struct {
        int mode, counter, x, y, flash;
    } cases[] = {
        {1, 1, 6, -5, 6},  {1, 3, 6, -5, 6},   {1, 4, -4, 2, -4}, {1, 15, 2, -1, 2}, {1, 16, 0, 0, 0},
        {2, 1, 8, -7, 8},  {2, 9, 6, -5, 6},   {2, 18, -2, 1, -2}, {2, 21, 2, -1, 2}, {2, 22, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " counter " << c.counter);
        quiz::state.jolt_mode = c.mode;
        // The counter restarts at 0 and jolt runs c.counter times, so each case reads the offsets
        // after exactly that many frames.
        quiz::state.jolt_counter = 0;
        frames(c.counter, [] { quiz::jolt(); });
        EXPECT_EQ(core::stage_shake.shake_x, c.x);
        EXPECT_EQ(core::stage_shake.shake_y, c.y);
        EXPECT_EQ(core::stage_shake.flash_offset, c.flash);
    }
    quiz::state.jolt_mode = 2;
    quiz::state.jolt_counter = 0;
    frames(30, [] { quiz::jolt(); });
    // After a full run, the mode and the counter return to 0.
    EXPECT_EQ(quiz::state.jolt_mode, 0);
    EXPECT_EQ(quiz::state.jolt_counter, 0);
    // Still: other shakes keep their offsets.
    core::stage_shake.shake_x = 3;
    quiz::jolt();
    // A still jolt does not write shake_x, so the value 3 set above survives.
    EXPECT_EQ(core::stage_shake.shake_x, 3);
}

// Running the program from its start reaches the title scene 4 within 200 frames, and a key press
// then moves it to the hub scene 5.
TEST_F(HubPieces, TitleWaitsForAKeyUnderItsPictureThenOpensTheHub) {
    ASSERT_TRUE(run_frames(200));
    EXPECT_EQ(core::scene_state.scene, 4);
    EXPECT_EQ(quiz::state.next_page_marker, 1);
    // Arrived: the picture covers the screen from its top.
    EXPECT_GE(count_trace("DrawGraph", {"0\t30\tsystem/osekkai01.png#0"}), 1);
    // The next-page marker is drawn at its spot while the title waits.
    EXPECT_GE(count_trace("DrawGraph", {"904\t520"}), 1);
    script_from_next_frame("0 down RETURN\n2 up RETURN\n");
    ASSERT_TRUE(run_frames(20));
    // The key release clears the marker.
    EXPECT_EQ(quiz::state.next_page_marker, 0);
    EXPECT_EQ(core::scene_state.scene, 5);
    // Slid out again: the counter jumps back to 6 and runs down.
    EXPECT_EQ(quiz::state.title_picture_counter, 0);
}

}  // namespace
