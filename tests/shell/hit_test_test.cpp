#include <gtest/gtest.h>

#include <string>

#include "avatar/avatar_state.h"
#include "kit/kit_run.h"
#include "media/media_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "shell/game_reset.h"
#include "core/input.h"
#include "core/screen.h"
#include "core/frame_input.h"
#include "core/window_form.h"
#include "support/game_test_support.h"
#include "core/stage_cover.h"

namespace {

class HitTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_headless_kit();
        core::window_form.window_mode = 0;
    }
    // The mouse at (x, y), its left button down or up, for the next frame.
    void pointer(int x, int y, bool pressed) {
        const std::string f = std::to_string(frame);
        ASSERT_TRUE(kit::load_input_script(f + " move " + std::to_string(x) + " " + std::to_string(y) +
                                           "\n" + f + (pressed ? " press" : " release") + "\n"));
        kit::begin_frame(frame++);
    }
    int press(int screen, int x, int y) {
        pointer(x, y, true);
        hit_test(screen);
        return core::frame_input.hit_code;
    }
    core::Rect hover(int screen, int x, int y) {
        pointer(x, y, false);
        hit_test(screen);
        EXPECT_EQ(core::frame_input.hit_code, 0);
        return core::frame_input.hover_rect;
    }
    int frame = 0;
};

void expect_rect(const core::Rect& r, int x1, int y1, int x2, int y2) {
    EXPECT_EQ(r.x1, x1);
    EXPECT_EQ(r.y1, y1);
    EXPECT_EQ(r.x2, x2);
    EXPECT_EQ(r.y2, y2);
}

TEST_F(HitTest, RegionEdgesAndCodesOfEachScreen) {
    core::screen.y_offset = 30;
    core::screen.extra_h = 60;
    quiz::state.panel_extra = 40;
    question_bank::state.bank.set_count = 12;
    const struct {
        int screen, x, y, code;
    } cases[] = {
        // Left and top edges belong to the region before; right and bottom edges are in.
        {2, 156, 54, 1},   {2, 156, 55, 2},   {2, 157, 55, 1},  {2, 0, 264, 6},   {2, 0, 265, 12},
        {2, 0, 12, 1},     // above row 1: empty hub space, also 1 (starts a game)
        // Question screen: answer rows follow extra_h, the rest y_offset; empty space is 50.
        {1, 462, 60 + 413, 50}, {1, 463, 60 + 413, 1}, {1, 463, 60 + 414, 2}, {1, 900, 60 + 539, 4},
        {1, 500, 30 + 280, 50}, // the replay region exists only for a sound question
        {1, 95, 30 + 116, 6},  {1, 20, 30 + 100, 50}, {1, 0, 30 + 400, 501},
        {0, 480, 270, 1},
        {3, 300, 30 + 400, 3},  // sound button disabled: the page area below it
        {33, 150, 30 + 39 + 50 + 36, 1021}, {33, 200, 30 + 39 + 50, 1}, {33, 201, 30 + 39 + 50, 1022},
        {33, 400, 30 + 39 + 50, 1121},      // column 2 row 1: set 12 exists
        {33, 400, 30 + 39 + 100, 1},        // column 2 row 2 would be set 13
        {33, 624, 30 + 318, 2000}, {33, 793, 30 + 517, 2010}, {33, 900, 30 + 420, 2008},
        {33, 900, 30 + 480, 1},             // no third-column button in the fourth row
        {44, 291, 24 + 450 + 36, 95},       // row 9's left arrow
        {44, 380, 24 + 250, 1},             // row 5 has no right arrow
        {44, 380, 24 + 200, 52},
        {77, 213, 100, 11}, {77, 100, 64 + 150 + 1, 41},
        {333, 300, 30 + 97, 1},             // media rows need entries
        {12, 100, 100, 0},                  // a screen without a table
    };
    for (const auto& c : cases)
        EXPECT_EQ(press(c.screen, c.x, c.y), c.code) << "screen " << c.screen << " at " << c.x << "," << c.y;
}

TEST_F(HitTest, QuestionScreenOutsideClickRecordsItsX) {
    EXPECT_EQ(press(1, 321, 200), 50);
    EXPECT_EQ(core::frame_input.shot_x, 321);
    question_bank::state.media_kind = 3;
    EXPECT_EQ(press(1, 500, 280), 5);
    EXPECT_EQ(press(1, 30, 400), 501);
    EXPECT_EQ(core::frame_input.pitch_pos, 400 - 369);
}

TEST_F(HitTest, ResultsSoundButtonWhenThePageHasSound) {
    quiz::state.results.page_has_sound = 1;
    EXPECT_EQ(press(3, 300, 400), 5);
}

TEST_F(HitTest, HubMediaButtonsIgnorePressesForTwentyFrames) {
    media::state.music_playing = 1;
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(press(2, 930, 380), 0) << "hub frame " << i;
    EXPECT_EQ(press(2, 930, 380), 890);
    EXPECT_EQ(press(2, 920, 320), 888);
    EXPECT_EQ(press(2, 936, 320), 889);
    hit_test(0);  // another screen starts the count again
    EXPECT_EQ(press(2, 930, 380), 0);
}

TEST_F(HitTest, SideButtonsFollowTheirConditions) {
    EXPECT_EQ(press(2, 930, 180), 1);
    core::window_form.window_mode = 3;
    EXPECT_EQ(press(2, 930, 180), 9);
    EXPECT_EQ(press(2, 930, 230), 1);
    media::state.picture_shown = 1;
    EXPECT_EQ(press(2, 930, 230), 88);
    media::state.track_enabled_total = 2;
    EXPECT_EQ(press(2, 910, 270), 877);
    EXPECT_EQ(press(2, 950, 270), 8);
}

TEST_F(HitTest, CloseCornerQuitsOnlyInFullScreen) {
    EXPECT_EQ(press(0, 950, 10), 1);
    EXPECT_EQ(core::window_form.quit_requested, 0);
    core::window_form.window_mode = 3;
    EXPECT_EQ(press(0, 950, 10), 0);
    EXPECT_EQ(core::window_form.quit_requested, 1);
    core::window_form.quit_requested = 0;
    core::stage_cover.ui_hidden = 1;
    EXPECT_EQ(press(2, 950, 10), 1);
    EXPECT_EQ(core::window_form.quit_requested, 0);
    core::stage_cover.ui_hidden = 0;
    core::screen.y_offset = 60;
    EXPECT_EQ(press(3, 950, 10), 1);  // the results screen's corner moves down with y_offset
    EXPECT_EQ(press(3, 950, 70), 0);
    EXPECT_EQ(core::window_form.quit_requested, 1);
}

TEST_F(HitTest, HoverTakesTheHighlightOfTheLastHoldingRegion) {
    core::screen.y_offset = 30;
    question_bank::state.bank.set_count = 1;
    media::state.movie_playing = 1;
    expect_rect(hover(2, 930, 230), 929, 212, 953, 238);
    expect_rect(hover(2, 100, 100), -1, 96, 156, 138);
    expect_rect(hover(2, 10, 400), 0, 0, 0, 0);      // pitch strip: an empty highlight
    avatar::state.tip_offer = 1;
    expect_rect(hover(2, 500, 300), -1, 222, 156, 264);
    expect_rect(hover(3, 500, 400), 688, 30 + 438, 906, 30 + 514);
    expect_rect(hover(33, 120, 30 + 39), 114, 30 + 39, 136, 30 + 61);
    expect_rect(hover(0, 500, 300), 0, 0, 0, 0);
}

TEST_F(HitTest, TouchOverridesTheMouseFromTheHighestPressedSlot) {
    core::TouchSlot* slots = core::frame_input.touch_slots;
    pointer(500, 500, false);
    slots[1] = {7, 100, 40, 1};
    slots[4] = {9, 100, 120, 1};
    hit_test(2);
    EXPECT_EQ(core::frame_input.hit_code, 3);  // slot 4 at y 120
    slots[4].down = 0;
    hit_test(2);
    EXPECT_EQ(core::frame_input.hit_code, 1);  // slot 1 at y 40
    slots[1].down = 0;
    slots[6] = {11, 100, 120, 1};         // slots 6..9 are stored but not used here
    hit_test(2);
    EXPECT_EQ(core::frame_input.hit_code, 0);
}

}  // namespace
