/*
 * Checks screen sizing and window forms. The ScreenSize cases feed display sizes to the headless
 * kit and compare the screen height, the extra height over 540 and the vertical offset that
 * compute_screen_size sets, while a zero dimension goes only through screen_height_for.
 * WindowForms boots the program with Scenario and follows window_mode through three steps: into
 * full screen, out of it through the hub's side button, and back in through a maximise message
 * sent straight to window_hook. Along the way it checks the client size and the scales.
 */
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "quiz/quiz_state.h"
#include "core/codes.h"
#include "scenario_support.h"
#include "core/screen.h"
#include "core/scene_state.h"
#include "core/window_form.h"
#include "shell/shell_state.h"
#include "shell/window.h"

namespace {

struct DisplayCase {
    // Holds the display width and height together with the expected screen height and y_offset.
    int cx, cy, screen_h, y_offset;
};
// Lets gtest print a case as its display size.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.cx << " x " << c.cy << " display"; }

class ScreenSize : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(ScreenSize, FollowsTheDisplaysAspectRatio) {
    const DisplayCase& c = GetParam();
    start_headless_kit(c.cx, c.cy);
    // A zero width or height is checked through screen_height_for alone, which must fall back to
    // 540.
    if (c.cx == 0 || c.cy == 0) {
        EXPECT_EQ(core::screen_height_for(c.cx, c.cy), c.screen_h);
        return;
    }
    // The expected heights fit 960 x cy / cx held between 540 and 720: 1920x1200 gives 600,
    // 1280x1024 gives 768 held to 720, and 2560x1080 gives 405 raised to 540. The y_offset is half
    // the extra height, so a height of 600 gives 30.
    shell::compute_screen_size();
    EXPECT_EQ(core::screen.screen_h, c.screen_h);
    EXPECT_EQ(core::screen.extra_h, c.screen_h - 540);
    EXPECT_EQ(core::screen.y_offset, c.y_offset);
}

INSTANTIATE_TEST_SUITE_P(Displays, ScreenSize,
                         ::testing::Values(DisplayCase{1920, 1080, 540, 0}, DisplayCase{1920, 1200, 600, 30},
                                           DisplayCase{1280, 1024, 720, 90}, DisplayCase{1024, 768, 720, 90},
                                           DisplayCase{2560, 1080, 540, 0}, DisplayCase{0, 0, 540, 0},
                                           DisplayCase{1920, 0, 540, 0}, DisplayCase{0, 1080, 540, 0}),
                         [](const auto& info) {
                             // Names each instance from its display size, such as 1920x1080.
                             return std::to_string(info.param.cx) + "x" + std::to_string(info.param.cy);
                         });

class WindowForms : public Scenario {};

void expect_client_size(int w, int h) {
    int cw = 0;
    int ch = 0;
    GetWindowClientSize(&cw, &ch);
    EXPECT_EQ(cw, w);
    EXPECT_EQ(ch, h);
}

TEST_F(WindowForms, StartsFullScreenWithoutASaveFile) {
    start(sys_txt(), 1920, 1200);
    EXPECT_EQ(core::window_form.window_mode, window_mode::enter_full);  // the window was created wanting full screen
    // Both scales are 0.5, which matches 960/1920 and 600/1200 on this display.
    EXPECT_DOUBLE_EQ(core::screen.scale_x, 0.5);
    EXPECT_DOUBLE_EQ(core::screen.scale_y, 0.5);
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::window_form.window_mode, window_mode::full);
    EXPECT_EQ(core::window_form.full_screen_applied, 1);
    EXPECT_EQ(core::window_form.saved_window_mode, window_mode::wanted_full);
    expect_client_size(1920, 1200);
}

TEST_F(WindowForms, LeaveFullScreenThenMaximise) {
    start(sys_txt(), 1920, 1200);
    reach_hub();
    const shell::State& s = shell::state;
    ASSERT_EQ(core::window_form.window_mode, window_mode::full);
    script_from_next_frame("0 move 930 180\n0 press\n2 release\n");  // side button 0
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::scene_state.menu_screen, menu::leave_full);
    // The side button turns the menu to leave_full, the next frame starts leaving, and the frame
    // after that lands windowed.
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::window_form.window_mode, window_mode::leave_full);
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::window_form.window_mode, window_mode::windowed);
    EXPECT_EQ(core::window_form.saved_window_mode, window_mode::windowed);
    EXPECT_EQ(core::window_form.full_screen_applied, 0);
    expect_client_size(960, 600);
    EXPECT_DOUBLE_EQ(core::screen.scale_x, 1.0);  // the size message of the new window
    EXPECT_DOUBLE_EQ(core::screen.scale_y, 1.0);
    ASSERT_TRUE(run_frames(20));
    EXPECT_EQ(core::scene_state.menu_screen, menu::hub);
    // Twenty frames later the menu is back at the hub and the leave counter has run out.
    EXPECT_EQ(s.leave_full_counter, 0);

    // A maximise message on the windowed form asks for full screen at once, and the next frame
    // applies it.
    shell::window_hook(GetMainWindowHandle(), WM_SIZE, SIZE_MAXIMIZED, 0, nullptr);
    EXPECT_EQ(core::window_form.window_mode, window_mode::enter_full);
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::window_form.window_mode, window_mode::full);
    EXPECT_EQ(core::window_form.saved_window_mode, window_mode::wanted_full);
}

TEST_F(WindowForms, SizeMessageKeepsScalesForATinyClientArea) {
    start();
    ASSERT_TRUE(run_frames(1));
    ASSERT_EQ(core::window_form.window_mode, window_mode::full);
    core::screen.scale_x = 0.75;
    core::screen.scale_y = 0.25;
    // Shrinking the client area to 1x1 must leave the hand-set scales untouched.
    SetWindowSize(1, 1);
    EXPECT_DOUBLE_EQ(core::screen.scale_x, 0.75);
    EXPECT_DOUBLE_EQ(core::screen.scale_y, 0.25);
    shell::window_hook(GetMainWindowHandle(), WM_SIZE, SIZE_MAXIMIZED, 0, nullptr);
    EXPECT_EQ(core::window_form.window_mode, window_mode::full);  // only a windowed form asks for full screen
}

}  // namespace
