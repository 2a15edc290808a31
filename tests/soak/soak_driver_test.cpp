// The soak's own parts: the hang bound of the screen watch and the random
// input, which must be well-formed and never press the close corner.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/codes.h"
#include "kit/kit_run.h"
#include "random_input.h"
#include "screen_watch.h"

namespace {

// With a bound of 3, frames 0 and 2 on one screen still pass. Frame 3, three frames after
// arriving, makes see return false.
TEST(ScreenWatch, AScreenHeldPastTheBoundIsAHang) {
    soak::ScreenWatch watch(3);
    EXPECT_TRUE(watch.see(0, {scene_code::title, 0}));
    EXPECT_TRUE(watch.see(2, {scene_code::title, 0}));
    EXPECT_FALSE(watch.see(3, {scene_code::title, 0}));
}

// Each pass spends two frames on the hub and one on options. Over frames 0 to 29 the hub is
// therefore entered 10 times, its longest stay is 2 frames, and only two screens are recorded.
TEST(ScreenWatch, LeavingAScreenStartsTheCountAgain) {
    soak::ScreenWatch watch(3);
    for (int frame = 0; frame < 30; frame += 3) {
        ASSERT_TRUE(watch.see(frame, {scene_code::hub, menu::hub}));
        ASSERT_TRUE(watch.see(frame + 1, {scene_code::hub, menu::hub}));
        ASSERT_TRUE(watch.see(frame + 2, {scene_code::hub, menu::options}));
    }
    EXPECT_EQ(watch.visits().at({scene_code::hub, menu::hub}).entries, 10);
    EXPECT_EQ(watch.visits().at({scene_code::hub, menu::hub}).longest, 2);
    EXPECT_EQ(watch.visits().size(), 2u);
}

// The result scene is seen with two different menu values. It still counts as one screen with a
// two-frame stay.
TEST(ScreenWatch, OnlyTheHubHasSubScreens) {
    soak::ScreenWatch watch(100);
    watch.see(0, {scene_code::result, menu::options});
    watch.see(1, {scene_code::result, menu::shop});
    EXPECT_EQ(watch.visits().size(), 1u);
    EXPECT_EQ(watch.stay(), 2);
    EXPECT_EQ(soak::screen_name(watch.current()), "game result");
}

struct CornerCase {
    int x, y;
    bool near;
};
class CloseCorner : public testing::TestWithParam<CornerCase> {};

TEST_P(CloseCorner, PointsOnOrBesideTheCornerAreKeptOff) {
    soak::Screen screen;
    screen.h = 600;
    screen.y_offset = 30;
    const CornerCase c = GetParam();
    EXPECT_EQ(soak::RandomInput::near_close_corner({c.x, c.y}, screen), c.near) << c.x << " " << c.y;
}

// The near cases lie at x 940 to 960 with y 0 to 35. Moving x to 930 or 970, y to 60, or x far
// left makes the point not near.
INSTANTIATE_TEST_SUITE_P(Points, CloseCorner,
                         testing::Values(CornerCase{950, 5, true}, CornerCase{940, 0, true},
                                         CornerCase{960, 14, true}, CornerCase{950, 35, true},
                                         CornerCase{930, 5, false}, CornerCase{950, 60, false},
                                         CornerCase{100, 5, false}, CornerCase{970, 5, false}));

// Every event line of 50,000 frames, with the logical point it puts the pointer on.
TEST(RandomInput, LinesAreWellFormedAndOffTheCloseCorner) {
    soak::Screen screen;
    screen.h = 600;
    screen.y_offset = 30;
    soak::RandomInput input(3);
    int keys = 0, presses = 0, touches = 0;
    for (int frame = 0; frame < 50000; ++frame) {
        const std::string lines = input.frame_lines(frame, screen);
        // Each frame's lines must be accepted by the kit's script loader before they are parsed
        // here.
        ASSERT_TRUE(kit::load_input_script(lines)) << lines;
        kit::begin_frame(frame);
        std::istringstream in(lines);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            int at = 0;
            std::string verb;
            // Every line starts with its frame number and a verb, and it must belong to the frame
            // it was generated for.
            words >> at >> verb;
            ASSERT_EQ(at, frame);
            int x = 0, y = 0;
            if (verb == "move") {
                words >> x >> y;
            } else if (verb == "touch") {
                std::string what;
                int id = 0;
                words >> what >> id >> x >> y;
                // Touch coordinates are scaled by the screen's scale factors before the corner
                // check, which puts them in the same space as move points.
                x = static_cast<int>(x * screen.scale_x);
                y = static_cast<int>(y * screen.scale_y);
                touches += what == "down";
            } else {
                keys += verb == "down";
                presses += verb == "press";
                continue;
            }
            EXPECT_FALSE(soak::RandomInput::near_close_corner({x, y}, screen)) << line;
        }
    }
    // Puts the kit back on default run options once all frames have run.
    kit::configure(kit::RunOptions{});
    // Roughly one key in 8 frames, a press in 20, a touch in 30 (fewer while held).
    EXPECT_GT(keys, 5000);
    EXPECT_GT(presses, 1000);
    EXPECT_GT(touches, 400);
}

}  // namespace
