// A click on the pitch strip sings one note: 90000 at the top of the strip,
// falling 406.25 a pixel, 25000 from 160 pixels down.
#include <string>

#include "avatar/avatar_state.h"
#include "rewards_support.h"

namespace {

class Sing : public Rewards {
protected:
    void SetUp() override { start(); }
};

TEST_F(Sing, PitchFollowsWhereTheStripWasClicked) {
    const struct {
        int below_top;  // pixels below the strip's top (y_offset + 369)
        int pitch;
    } cases[] = {
        {-14, 90000}, {0, 90000}, {1, 89593}, {80, 57500}, {159, 25406}, {160, 25000}, {175, 25000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.below_top);
        ASSERT_TRUE(settle_hub());
        avatar::state.sing_timer = 0;
        const int from = frame() + 1;
        click(30, yo + 369 + c.below_top);
        ASSERT_TRUE(run_frames(4));
        EXPECT_EQ(count_trace("SetFrequencySoundMem", {std::to_string(c.pitch) + "\tsystem/sing.wav"}, from), 1);
        EXPECT_EQ(count_trace("PlaySoundMem", {"system/sing.wav\t1\t1"}, from), 1);
        EXPECT_GE(avatar::state.sing_timer, 1);
    }
}

}  // namespace
