// The avatar standing beside other screens: under the title picture's
// speech bubble, moving with the picture, facing it; and the stage avatar's
// own pose is left as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avatar_support.h"
#include "avatar/avatar_rig.h"
#include "avatar/avatar_state.h"
#include "quiz/quiz_state.h"
#include "kit/kit.h"
#include "kit/kit_run.h"

namespace {

// Reads argument i of a trace line as a number; std::stod throws if that argument is not numeric.
double number(const std::string& line, int i) { return std::stod(trace_argument(line, i)); }

TEST(StandingAvatar, TheTitleAvatarStandsUnderTheBubbleAndMovesWithThePicture) {
    RunFolder folder;
    folder.write("system/sys.txt", sys_txt());
    folder.write("questions/animals.txt", sample_questions);
    link_generated_art(folder, 1);
    start_headless_kit(1920, 1200);  // the stage 30 px lower
    start_game_headless();
    // Runs at most 400 frames, until the title picture counter reaches 17; the 17 picture draws
    // found below are one per counter step.
    ASSERT_TRUE(run_frames_until([] { return quiz::state.title_picture_counter >= 17; }, 400));
    // Picture and torso draws are paired by their index, so the torso drawn after the i-th picture
    // is compared with that picture.
    const std::vector<std::string> pictures = trace_matching("DrawGraph", {"system/osekkai01.png#0"});
    const std::vector<std::string> torsos = trace_matching("DrawRotaGraph2F", {"system/torso1.png#0"});
    ASSERT_EQ(pictures.size(), 17u);
    ASSERT_EQ(torsos.size(), pictures.size());
    for (size_t i = 0; i < torsos.size(); ++i) {
        // The torso's y follows the picture's y frame by frame, always 392 px below it, so it
        // moves with the picture.
        EXPECT_DOUBLE_EQ(number(torsos[i], 1), number(pictures[i], 1) + 392) << i;
        EXPECT_NEAR(number(torsos[i], 0), 845, 2) << i;  // an idle sway of up to 2 px
        EXPECT_EQ(trace_argument(torsos[i], 8), "1") << i;  // facing left, toward the bubble
    }
    // On the last frame the picture stands at y 30, the stage offset of this taller screen, so the
    // torso ends at 30 + 392 = 422.
    EXPECT_DOUBLE_EQ(number(torsos.back(), 1), 30 + 392);
}

TEST(StandingAvatar, TheStageAvatarKeepsItsPose) {
    RunFolder folder;
    link_generated_art(folder, 1);
    start_headless_kit();
    // DxLib_Init must succeed before load_pictures can create the strips.
    ASSERT_EQ(DxLib_Init(), 0);
    load_pictures();
    avatar::State& a = avatar::state;
    // Pet variant 2 is worn, so the pet body is drawn from cell #2 of its strip.
    a.worn[avatar::pet_kind] = 2;
    // Values unlike the defaults, so the checks below show the standing draws left the stage
    // avatar's and pet's poses as they were.
    a.avatar_pose.origin_x = 123;
    a.avatar_pose.facing = 1;
    a.avatar_pose.face_frame = 2;
    a.pet_pose.tilt = 0.7;
    a.pet_pose.scale = 1.3;
    // Only the two draws below are counted.
    kit::clear_trace();
    draw_standing_avatar(645, 414, -1);
    draw_standing_pet(658, 500, -1);
    EXPECT_DOUBLE_EQ(a.avatar_pose.origin_x, 123);
    EXPECT_EQ(a.avatar_pose.facing, 1);
    EXPECT_EQ(a.avatar_pose.face_frame, 2);
    EXPECT_DOUBLE_EQ(a.pet_pose.tilt, 0.7);
    EXPECT_DOUBLE_EQ(a.pet_pose.scale, 1.3);
    const std::vector<std::string> torso = trace_matching("DrawRotaGraph2F", {"system/torso1.png#0"});
    ASSERT_EQ(torso.size(), 1u);
    // x may sway by up to 2 px, while y is placed exactly.
    EXPECT_NEAR(number(torso[0], 0), 645, 2);
    EXPECT_DOUBLE_EQ(number(torso[0], 1), 414);
    const std::vector<std::string> pet = trace_matching("DrawRotaGraph2F", {"system/pet_body.png#2"});
    ASSERT_EQ(pet.size(), 1u);
    EXPECT_DOUBLE_EQ(number(pet[0], 0), 658);
    // Argument 5 stays 0 although the stage pet's tilt is 0.7.
    EXPECT_DOUBLE_EQ(number(pet[0], 5), 0);  // standing upright
}

}  // namespace
