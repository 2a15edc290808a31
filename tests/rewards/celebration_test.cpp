// The streak celebration through real games: once at every fifth right
// answer in a row, never twice for one streak, reset by a wrong answer,
// held back while the assist shot runs; and the pose it gives the avatar.
#include <string>
#include <vector>

#include "avatar/avatar_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/scene_state.h"
#include "slot/slot_state.h"
#include "rewards_support.h"
#include "slot/reward_events.h"

namespace {

class Celebration : public Rewards {
protected:
    void SetUp() override { start(); }
    // The frames on which the streak number n was written on the badge.
    std::vector<int> number_frames(int n, int from = -1) const {
        return frames_of("DrawFormatStringToHandle", {std::to_string(144 + yo) + "\t1,1,1", std::to_string(n)},
                           from);
    }
};

TEST_F(Celebration, EveryFifthRightAnswerInARowCelebratesOnce) {
    answer_many(15, true);
    ASSERT_TRUE(run_frames(80));
    // Each celebration writes the streak on its badge for a run of frames.
    std::vector<std::string> celebrated;
    int last = -2;
    for (const std::string& line :
         trace_matching("DrawFormatStringToHandle", {std::to_string(144 + yo) + "\t1,1,1"})) {
        const int f = std::stoi(line);
        if (f != last + 1) celebrated.push_back(line.substr(line.rfind('\t') + 1));
        last = f;
    }
    EXPECT_EQ(celebrated, (std::vector<std::string>{"5", "10", "15"}));
    EXPECT_EQ(slot::state.celebration_shown, 0);
    EXPECT_EQ(slot::state.celebration_showing, 0);
}

TEST_F(Celebration, AWrongAnswerStartsTheCountAgain) {
    answer_many(4, true);
    answer_many(1, false);
    answer_many(4, true);
    ASSERT_TRUE(run_frames(60));
    EXPECT_EQ(quiz::state.correct_streak, 4);
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"system/cca10.png#0"}), 0);
    answer_many(1, true);
    ASSERT_TRUE(run_frames(40));
    EXPECT_FALSE(number_frames(5).empty());
}

TEST_F(Celebration, WaitsForTheAssistShotToEnd) {
    answer_many(4, true);
    if (core::scene_state.scene == 3) leave_result();
    if (core::scene_state.scene == 5) start_game_by_key();
    ASSERT_TRUE(question_ready());
    // The fifth answer is quick: the avatar shoots, and the celebration waits.
    question_bank::state.quick_limit = 1000000;
    tap(std::to_string(question_bank::state.correct_choice));
    ASSERT_TRUE(run_frames(3));
    ASSERT_EQ(slot::state.assist, 1);
    // The avatar's shot ends and clears the assist; only then the celebration shows.
    int from = 0;
    for (int i = 0; i < 300 && slot::state.celebration_shown == 0; ++i) {
        from = frame() + 1;
        ASSERT_TRUE(run_frames(1));
        if (slot::state.celebration_shown > 0) {
            EXPECT_EQ(slot::state.assist, 0) << "shown while the shot ran";
        }
    }
    EXPECT_EQ(slot::state.celebration_shown, 1);
    ASSERT_TRUE(run_frames(25));
    EXPECT_EQ(number_frames(5, from).size(), 8u) << "shown 19 from the 19th frame on";
}

// The pose by shown counter, as the avatar's rig receives it.
std::vector<slot::EventPose> poses;
std::vector<int> shown_at_pose;
void record(const slot::EventPose& p, int with_pet, const avatar::SlotCues&) {
    EXPECT_EQ(with_pet, 0);
    poses.push_back(p);
    shown_at_pose.push_back(slot::state.celebration_shown);
}

TEST_F(Celebration, PosesTheAvatarByTheJumpTable) {
    poses.clear();
    shown_at_pose.clear();
    slot::set_event_figure(record);
    avatar::state.present_tier = 3;
    const int from = frame() + 1;
    ASSERT_TRUE(run_frames_until([] { return avatar::state.present_tier == 0; }, 200));
    slot::set_event_figure(nullptr);
    const struct {
        int shown;
        double x, angle, scale;
    } rows[] = {{10, -65, 0, 1.0}, {13, -47, 0.2, 1.05}, {16, 7, 0.8, 1.2}, {18, 30, 0.7, 1.26}, {20, 25, 0.7, 1.25}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.shown);
        bool seen = false;
        for (size_t i = 0; i < poses.size(); ++i) {
            if (shown_at_pose[i] != r.shown) continue;
            seen = true;
            EXPECT_DOUBLE_EQ(poses[i].origin_x, r.x);
            EXPECT_DOUBLE_EQ(poses[i].origin_y, 100);
            EXPECT_DOUBLE_EQ(poses[i].body_angle, r.angle);
            EXPECT_DOUBLE_EQ(poses[i].scale, r.scale);
            EXPECT_EQ(poses[i].facing, 1);
            EXPECT_EQ(poses[i].face_frame, 3);
            EXPECT_DOUBLE_EQ(poses[i].far_arm_angle, -0.9);
            EXPECT_DOUBLE_EQ(poses[i].near_leg_angle, 0.7);
        }
        EXPECT_TRUE(seen);
    }
    for (int s : shown_at_pose) EXPECT_GE(s, 10) << "nothing is posed below 10";
    // The capsule of tier 3 goes up with the avatar, at 1.2 on its highest frame.
    const std::string at = std::to_string(52) + "\t" + std::to_string(122 + yo) + "\t0\t0";
    EXPECT_EQ(count_trace("DrawRotaGraph2", {at + "\t1.2\t0\tsystem/present.png#2"}, from), 2);
    EXPECT_EQ(count_trace("PlaySoundMem", {"system/cosget.wav"}, from), 1);
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"system/cca10.png#0"}, from), 0);
    EXPECT_EQ(slot::state.celebration_showing, 0);
}

}  // namespace
