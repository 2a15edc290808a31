// Pacing: on a machine slowed on purpose (every drawn frame takes longer),
// the frames still run at 60 a second of the pacing clock, at most four in
// a row go undrawn, and the frame drawn after skipped ones shows the
// current state.
#include "kit_test_support.h"

namespace {

using kit_test::KitTest;
using kit_test::near;

constexpr int frames = 300;
constexpr double frame_ms = 1000.0 / 60;

struct SlowCase {
    int slow_ms;
    bool keeps_up;  // whether 60 frames a second can still be reached
};

class PacingTest : public KitTest, public ::testing::WithParamInterface<SlowCase> {};

// Frame f draws a box at x = f % 56.
void draw_frame(int f) {
    kit::begin_frame(f);
    ClearDrawScreen();
    DrawBox(f % 56, 10, f % 56 + 8, 18, GetColor(255, 255, 255), TRUE);
    ScreenFlip();
}

TEST_P(PacingTest, FramesKeepTheirTimeAndTheLastOneShowsTheCurrentState) {
    const SlowCase& c = GetParam();
    kit::RunOptions o;
    o.slow_frame_ms = c.slow_ms;
    start(o);
    for (int f = 0; f < frames; ++f) draw_frame(f);
    const kit::PacingStats s = kit::pacing_stats();
    EXPECT_EQ(s.drawn + s.skipped, frames);
    EXPECT_LE(s.longest_skip_run, 4);
    // The clock starts at the first frame's end.
    const double logic_ms = (frames - 1) * frame_ms;
    if (c.keeps_up) {
        EXPECT_GE(s.clock_ms, logic_ms - 1);
        EXPECT_LE(s.clock_ms, logic_ms + c.slow_ms + frame_ms);
        EXPECT_EQ(s.skipped > 0, c.slow_ms > frame_ms) << "skips only when drawing takes longer than a frame";
    } else {
        EXPECT_EQ(s.longest_skip_run, 4);
        EXPECT_NEAR(static_cast<double>(s.drawn), frames / 5.0, 1) << "one frame in five drawn";
        EXPECT_GT(s.clock_ms, logic_ms) << "the game slows rather than drawing nothing";
    }
    // Kept draws of the last frame, carried out, show its box.
    kit::list_flush();
    const int x = (frames - 1) % 56;
    EXPECT_TRUE(near(pixel(x + 4, 14), {255, 255, 255, 255}, 0));
    EXPECT_TRUE(near(pixel((x + 20) % 64, 14), {0, 0, 0, 255}, 0));
}

INSTANTIATE_TEST_SUITE_P(Machines, PacingTest,
                         ::testing::Values(SlowCase{0, true}, SlowCase{12, true}, SlowCase{40, true},
                                           SlowCase{70, true}, SlowCase{120, false}),
                         [](const auto& info) { return "slow_" + std::to_string(info.param.slow_ms); });

}  // namespace
