#include <gtest/gtest.h>

#include <vector>

#include "core/motion.h"

namespace {

struct Pinned {
    int t0, t1, from, to;
    int first_t;
    std::vector<int> values;  // for t = first_t, first_t + 1, ...
};

const Pinned pinned[] = {
    // A pad sliding 355 pixels in over 16 frames: linear, overshoot, dip, land.
    {0, 16, 0, 355, 0, {0, 59, 118, 177, 236, 295, 355, 365, 372, 376, 372, 365, 355, 351, 348, 351, 355, 355}},
    // A picture dropping from 544 to 0: it swings below 0 before it settles.
    {1, 18, 544, 0, 1, {544, 466, 388, 310, 233, 155, 77, 0, -16, -27, -32, -27, -16, 0, 5, 10, 5, 0, 0}},
    // t1 - t0 = 10: no linear part; straight from `from` into the overshoot table.
    {0, 10, 0, 100, 0, {0, 103, 105, 106, 105, 103, 100, 99, 98, 99, 100}},
};

TEST(SlideInt, FollowsThePinnedSequences) {
    for (const Pinned& p : pinned)
        for (size_t i = 0; i < p.values.size(); ++i) {
            const int t = p.first_t + static_cast<int>(i);
            EXPECT_EQ(slide_int(t, p.t0, p.t1, p.from, p.to), p.values[i])
                << "t=" << t << " of " << p.from << "->" << p.to;
        }
}

TEST(SlideInt, PlaysBackwardsWithTheCounterRunningDown) {
    EXPECT_EQ(slide_int(-5, 0, 16, 0, 355), 0);
    EXPECT_EQ(slide_int(40, 0, 16, 0, 355), 355);
}

TEST(SlideReal, KeepsFractionsTheIntegerFormCuts) {
    EXPECT_DOUBLE_EQ(slide_real(1, 0, 16, 0.0, 355.0), 355.0 / 6);
    EXPECT_DOUBLE_EQ(slide_real(7, 0, 16, 0.0, 355.0), 355.0 + 0.3 * (355.0 * 0.1));
    EXPECT_DOUBLE_EQ(slide_real(15, 0, 16, 0.0, 355.0), 355.0 + -0.1 * (355.0 * 0.1));
    EXPECT_DOUBLE_EQ(slide_real(9, 1, 18, 544.0, 0.0), 0.0 + 0.3 * (-544.0 * 0.1));
    EXPECT_DOUBLE_EQ(slide_real(1, 0, 10, 0.05, 0.25), 0.25 + 0.3 * ((0.25 - 0.05) * 0.1));
    EXPECT_DOUBLE_EQ(slide_real(16, 0, 16, 0.0, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(slide_real(0, 0, 16, 0.2, 1.0), 0.2);
}

}  // namespace
