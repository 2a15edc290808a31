#include <gtest/gtest.h>

#include <string>

#include "avatar/avatar_state.h"
#include "kit/kit_run.h"
#include "media/media_state.h"
#include "core/codes.h"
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
        core::window_form.window_mode = window_mode::windowed;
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
        EXPECT_EQ(core::frame_input.hit_code, hit::none);
        return core::frame_input.hover_rect;
    }
    int frame = 0;
};

// A screen number no region builder is registered for.
constexpr int no_table_screen = 12;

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
        // The hub's rows carry their row numbers 1..6.
        {hit_screen::hub, 156, 54, 1},   {hit_screen::hub, 156, 55, 2},   {hit_screen::hub, 157, 55, hit::outside},
        {hit_screen::hub, 0, 264, 6},    {hit_screen::hub, 0, 265, hit::exit},
        {hit_screen::hub, 0, 12, hit::outside},  // above row 1: empty hub space (it starts a game as row 1 does)
        // Question screen: answer rows (1..4) follow extra_h, the rest y_offset.
        {hit_screen::question, 462, 60 + 413, hit::question_outside}, {hit_screen::question, 463, 60 + 413, 1},
        {hit_screen::question, 463, 60 + 414, 2}, {hit_screen::question, 900, 60 + 539, 4},
        {hit_screen::question, 500, 30 + 280, hit::question_outside}, // the replay region exists only for a sound question
        {hit_screen::question, 95, 30 + 116, hit::weak_list}, {hit_screen::question, 20, 30 + 100, hit::question_outside},
        {hit_screen::question, 0, 30 + 400, hit::pitch_strip},
        {hit_screen::plain, 480, 270, hit::outside},
        {hit_screen::results, 300, 30 + 400, 3},  // sound button disabled: the page area below it
        {hit_screen::set_panel, 150, 30 + 39 + 50 + 36, 1021}, {hit_screen::set_panel, 200, 30 + 39 + 50, hit::outside},
        {hit_screen::set_panel, 201, 30 + 39 + 50, 1022},
        {hit_screen::set_panel, 400, 30 + 39 + 50, 1121},      // column 2 row 1: set 12 exists
        {hit_screen::set_panel, 400, 30 + 39 + 100, hit::outside},  // column 2 row 2 would be set 13
        {hit_screen::set_panel, 624, 30 + 318, 2000}, {hit_screen::set_panel, 793, 30 + 517, 2010},
        {hit_screen::set_panel, 900, 30 + 420, 2008},
        {hit_screen::set_panel, 900, 30 + 480, hit::outside},  // no third-column button in the fourth row
        {hit_screen::options, 291, 24 + 450 + 36, 95},         // row 9's left arrow
        {hit_screen::options, 380, 24 + 250, hit::outside},    // row 5 has no right arrow
        {hit_screen::options, 380, 24 + 200, 52},
        {hit_screen::shop, 213, 100, 11}, {hit_screen::shop, 100, 64 + 150 + 1, 41},
        {hit_screen::media, 300, 30 + 97, hit::outside},       // media rows need entries
        {no_table_screen, 100, 100, hit::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(press(c.screen, c.x, c.y), c.code) << "screen " << c.screen << " at " << c.x << "," << c.y;
}

TEST_F(HitTest, QuestionScreenOutsideClickRecordsItsX) {
    EXPECT_EQ(press(hit_screen::question, 321, 200), hit::question_outside);
    EXPECT_EQ(core::frame_input.shot_x, 321);
    question_bank::state.media_kind = media_kind::sound;
    EXPECT_EQ(press(hit_screen::question, 500, 280), hit::replay);
    EXPECT_EQ(press(hit_screen::question, 30, 400), hit::pitch_strip);
    EXPECT_EQ(core::frame_input.pitch_pos, 400 - 369);
}

TEST_F(HitTest, ResultsSoundButtonWhenThePageHasSound) {
    quiz::state.results.page_has_sound = 1;
    EXPECT_EQ(press(hit_screen::results, 300, 400), hit::replay);
}

TEST_F(HitTest, HubMediaButtonsIgnorePressesForTwentyFrames) {
    media::state.music_playing = 1;
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(press(hit_screen::hub, 930, 380), hit::none) << "hub frame " << i;
    EXPECT_EQ(press(hit_screen::hub, 930, 380), hit::media_pause);
    EXPECT_EQ(press(hit_screen::hub, 920, 320), hit::media_back);
    EXPECT_EQ(press(hit_screen::hub, 936, 320), hit::media_forward);
    hit_test(hit_screen::plain);  // another screen starts the count again
    EXPECT_EQ(press(hit_screen::hub, 930, 380), hit::none);
}

TEST_F(HitTest, SideButtonsFollowTheirConditions) {
    EXPECT_EQ(press(hit_screen::hub, 930, 180), hit::outside);
    core::window_form.window_mode = window_mode::full;
    EXPECT_EQ(press(hit_screen::hub, 930, 180), hit::leave_full);
    EXPECT_EQ(press(hit_screen::hub, 930, 230), hit::outside);
    media::state.picture_shown = 1;
    EXPECT_EQ(press(hit_screen::hub, 930, 230), hit::view_toggle);
    media::state.track_enabled_total = 2;
    EXPECT_EQ(press(hit_screen::hub, 910, 270), hit::previous_track);
    EXPECT_EQ(press(hit_screen::hub, 950, 270), hit::next_track);
}

TEST_F(HitTest, CloseCornerQuitsOnlyInFullScreen) {
    EXPECT_EQ(press(hit_screen::plain, 950, 10), hit::outside);
    EXPECT_EQ(core::window_form.quit_requested, 0);
    core::window_form.window_mode = window_mode::full;
    EXPECT_EQ(press(hit_screen::plain, 950, 10), hit::none);
    EXPECT_EQ(core::window_form.quit_requested, 1);
    core::window_form.quit_requested = 0;
    core::stage_cover.ui_hidden = 1;
    EXPECT_EQ(press(hit_screen::hub, 950, 10), hit::outside);
    EXPECT_EQ(core::window_form.quit_requested, 0);
    core::stage_cover.ui_hidden = 0;
    core::screen.y_offset = 60;
    EXPECT_EQ(press(hit_screen::results, 950, 10), hit::outside);  // the results screen's corner moves down with y_offset
    EXPECT_EQ(press(hit_screen::results, 950, 70), hit::none);
    EXPECT_EQ(core::window_form.quit_requested, 1);
}

TEST_F(HitTest, HoverTakesTheHighlightOfTheLastHoldingRegion) {
    core::screen.y_offset = 30;
    question_bank::state.bank.set_count = 1;
    media::state.movie_playing = 1;
    expect_rect(hover(hit_screen::hub, 930, 230), 929, 212, 953, 238);
    expect_rect(hover(hit_screen::hub, 100, 100), -1, 96, 156, 138);
    expect_rect(hover(hit_screen::hub, 10, 400), 0, 0, 0, 0);      // pitch strip: an empty highlight
    avatar::state.tip_offer = 1;
    expect_rect(hover(hit_screen::hub, 500, 300), -1, 222, 156, 264);
    expect_rect(hover(hit_screen::results, 500, 400), 688, 30 + 438, 906, 30 + 514);
    expect_rect(hover(hit_screen::set_panel, 120, 30 + 39), 114, 30 + 39, 136, 30 + 61);
    expect_rect(hover(hit_screen::plain, 500, 300), 0, 0, 0, 0);
}

TEST_F(HitTest, TouchOverridesTheMouseFromTheHighestPressedSlot) {
    core::TouchSlot* slots = core::frame_input.touch_slots;
    pointer(500, 500, false);
    slots[1] = {7, 100, 40, 1};
    slots[4] = {9, 100, 120, 1};
    hit_test(hit_screen::hub);
    EXPECT_EQ(core::frame_input.hit_code, 3);  // slot 4 at y 120: hub row 3
    slots[4].down = 0;
    hit_test(hit_screen::hub);
    EXPECT_EQ(core::frame_input.hit_code, 1);  // slot 1 at y 40: hub row 1
    slots[1].down = 0;
    slots[6] = {11, 100, 120, 1};         // slots 6..9 are stored but not used here
    hit_test(hit_screen::hub);
    EXPECT_EQ(core::frame_input.hit_code, hit::none);
}

}  // namespace
