// The pet through the real program: it slides off and on stage, sits just
// behind the avatar, idles or follows from farther away, scatters from a
// blow and spins when a shot starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "avatar_support.h"
#include "avatar/avatar_state.h"
#include "question_bank/question_bank_state.h"
#include "shell/shell_state.h"
#include "slot/slot_state.h"
#include "core/stage_cover.h"

namespace {

namespace move = avatar::pet_move;

// Builds on AvatarGame, so each frame the pet is moved by the running program. place_pet pins the
// pet to a known pose before each check, because the tests read exact positions and timer values
// after only a few frames.
class Pet : public AvatarGame {
protected:
    // A worn pet on stage at x, idle and not deciding again for a long while.
    static void place_pet(double x) {
        avatar::State& a = avatar::state;
        a.worn[avatar::pet_kind] = 1;
        a.pet_pose = avatar::PetPose{};
        a.pet_pose.x = x;
        a.pet_pose.y = 522;
        a.pet_state = move::idle;
        // A 1000-frame wait keeps the pet idle for the whole test. Tests that want a decision
        // either set pet_redecide to 1 or zero this timer.
        a.pet_decide_timer = 1000;
        a.pet_redecide = 0;
        // Zeroed phases make the leg and tail animation start the same way in every trial.
        a.pet_tail_phase = 0;
        a.pet_leg_phase = 0;
    }
};

// The pet starts at y 600, below the ground line of 522 that place_pet gives it.
TEST_F(Pet, AHiddenPetIsFrozenAndComesBackInEightFrames) {
    hold_still(300, 1);
    place_pet(200);
    avatar::State& a = avatar::state;
    a.pet_pose.y = 600;
    core::cover_stage();
    // The frame number is taken before covering, so count_trace counts only draws made while the
    // stage is hidden.
    const int frame = shell::state.frame_count;
    const int timer = a.pet_decide_timer;
    ASSERT_TRUE(run_frames(10));
    EXPECT_EQ(a.pet_decide_timer, timer);
    EXPECT_DOUBLE_EQ(a.pet_pose.x, 200);
    EXPECT_EQ(count_trace("DrawRotaGraph2F", "system/pet_body.png#1", frame), 0);
    core::uncover_stage();
    std::vector<double> y;
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(run_frames(1));
        y.push_back(a.pet_pose.y);
    }
    // After uncovering, y rises 10 a frame (600→590…530). The next step would give 520, which lies
    // past the ground, so it stops at 522 and stays there.
    EXPECT_EQ(y, (std::vector<double>{590, 580, 570, 560, 550, 540, 530, 522, 522}));
}

// With the avatar held at 300 facing right, x 265 is 35 px behind it.
TEST_F(Pet, JustBehindTheAvatarThePetSitsForAWhile) {
    hold_still(300, 1);
    place_pet(265);
    // A zero timer makes the pet choose a move on the very next frame.
    avatar::state.pet_decide_timer = 0;
    ASSERT_TRUE(run_frames(1));
    const avatar::State& a = avatar::state;
    EXPECT_EQ(a.pet_state, move::sit);
    // The sit lasts 70 to 190 frames, and one of them has already run by the time the timer is
    // read, hence the −1.
    EXPECT_GE(a.pet_decide_timer, 70 - 1);
    EXPECT_LE(a.pet_decide_timer, 190 - 1);
    const int sitting = a.pet_decide_timer;
    // Running exactly the remaining count is the boundary: the pet must still be sitting, and must
    // not have moved.
    ASSERT_TRUE(run_frames(sitting));
    EXPECT_EQ(a.pet_state, move::sit);
    EXPECT_DOUBLE_EQ(a.pet_pose.x, 265);
}

// 150 px behind: idle or follow at even odds; a follow trots toward the spot
// 55 px behind the avatar at 1.5 px a frame.
TEST_F(Pet, FarBehindThePetIdlesOrFollowsAtEvenOdds) {
    hold_still(300, 1);
    constexpr int trials = 200;
    int follows = 0;
    for (int i = 0; i < trials; ++i) {
        place_pet(150);
        // Forces a fresh choice even though the decide timer is 1000.
        avatar::state.pet_redecide = 1;
        ASSERT_TRUE(run_frames(1));
        const avatar::State& a = avatar::state;
        if (a.pet_state == move::follow) {
            ++follows;
            EXPECT_EQ(a.pet_pose.facing, 1);
            // One frame of following moves the pet 1.5 px toward the avatar: 150 + 1.5.
            EXPECT_DOUBLE_EQ(a.pet_pose.x, 151.5);
        } else {
            EXPECT_EQ(a.pet_state, move::idle);
            EXPECT_DOUBLE_EQ(a.pet_pose.x, 150);
        }
    }
    // With 200 trials, the follow count must lie strictly between 60 and 140, a wide band around
    // the expected 100.
    EXPECT_GT(follows, trials * 3 / 10);
    EXPECT_LT(follows, trials * 7 / 10);
}

TEST_F(Pet, AWrongAnswerScattersThePetAwayFromTheBlow) {
    start_game_by_key();
    hold_still(200, 1);
    place_pet(500);
    // The frame is taken before the tap, so frames_of searches the whole scatter for the scared
    // face.
    const int frame = shell::state.frame_count;
    tap(std::to_string(question_bank::state.correct_choice % 4 + 1));
    int scattering = 0;
    double last_x = 0;
    // The loop runs until a scatter has started and then ended, with a cap of 60 frames.
    for (int i = 0; i < 60 && (scattering == 0 || avatar::state.pet_state == move::scatter); ++i) {
        ASSERT_TRUE(run_frames(1));
        if (avatar::state.pet_state != move::scatter) continue;
        ++scattering;
        last_x = avatar::state.pet_pose.x;
        EXPECT_EQ(avatar::state.pet_knock_dir, -1);
    }
    EXPECT_EQ(scattering, 25);
    // The blow comes from the right (direction −1), so over 25 frames at 0.9 px each the pet ends
    // at 500 − 22.5 = 477.5.
    EXPECT_NEAR(last_x, 500 - 0.9 * 25, 1e-9);
    EXPECT_FALSE(frames_of("DrawRotaGraph2F", {"system/pet_face.png#2"}, frame).empty());
}

TEST_F(Pet, AShotMakesThePetSpinOnce) {
    hold_still(300, 1);
    place_pet(265);
    avatar::State& a = avatar::state;
    // Setting the request to 2 starts the spin on the next update, and the spin clears the request
    // itself.
    a.pet_cheer_request = 2;
    std::vector<double> scale;
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(run_frames(1));
        EXPECT_EQ(a.pet_state, move::spin) << i;
        scale.push_back(a.pet_pose.scale);
    }
    EXPECT_NEAR(scale[11], 1.36, 1e-9);  // u = 12, the middle of the spin
    EXPECT_NEAR(*std::max_element(scale.begin(), scale.end()), 1.36, 1e-9);
    EXPECT_DOUBLE_EQ(scale.back(), 1.0);
    // Over the 25-frame spin the pet travels 25 px forward in all.
    EXPECT_DOUBLE_EQ(a.pet_pose.x, 265 + 25);
    EXPECT_EQ(a.pet_cheer_request, 0);
    // The 26th frame leaves the spin.
    ASSERT_TRUE(run_frames(1));
    EXPECT_NE(a.pet_state, move::spin);
}

}  // namespace
