// The miss gag through real games: it plays after the third, sixth and ninth
// wrong answer in a row, once each, with input held until it ends; its
// blow, puffs and poses follow the gag's frame.
#include <string>
#include <vector>

#include "avatar/avatar_state.h"
#include "quiz/quiz_state.h"
#include "core/frame_input.h"
#include "shell/shell_state.h"
#include "slot/slot_state.h"
#include "rewards_support.h"
#include "slot/reward_events.h"

namespace {

class Gag : public Rewards {
protected:
    void SetUp() override { start(); }
};

TEST_F(Gag, PlaysAfterThreeSixAndNineWrongAnswersInARow) {
    start_game_by_key();
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const int from = frame() + 1;
        answer(false);
        ASSERT_TRUE(question_ready());
        EXPECT_EQ(quiz::state.wrong_streak, n);
        EXPECT_EQ(count_trace("PlaySoundMem", {"system/onara.wav"}, from), n % 3 == 0 ? 1 : 0);
    }
}

TEST_F(Gag, HoldsInputUntilItEnds) {
    start_game_by_key();
    answer_many(3, false);
    ASSERT_TRUE(run_frames_until([] { return slot::state.gag_frame > 0; }, 60));
    EXPECT_EQ(slot::state.gag_running, 1);
    const int answered = quiz::state.answered_count;
    ASSERT_TRUE(run_frames_until([] { return shell::state.wrong_wait == 0; }, 30));
    // A key while the gag runs judges nothing.
    tap("1");
    ASSERT_TRUE(run_frames(4));
    EXPECT_EQ(quiz::state.answered_count, answered);
    EXPECT_TRUE(core::frame_input.input_blocked);
    ASSERT_TRUE(run_frames_until([] { return slot::state.gag_frame == 40; }, 60));
    EXPECT_EQ(slot::state.gag_running, 0);
    ASSERT_TRUE(question_ready());
    answer(true);
    EXPECT_EQ(quiz::state.answered_count, answered + 1);
    // The next answer ends the run of wrong answers, and the gag with it.
    ASSERT_TRUE(run_frames(2));
    EXPECT_EQ(slot::state.gag_active, 0);
    EXPECT_EQ(slot::state.gag_frame, 0);
}

std::vector<slot::EventPose> poses;
std::vector<int> pose_frame;
void record(const slot::EventPose& p, int with_pet, const avatar::SlotCues&) {
    EXPECT_EQ(with_pet, 1);
    poses.push_back(p);
    pose_frame.push_back(slot::state.gag_frame);
}

TEST_F(Gag, BlowPuffsAndPosesFollowTheFrame) {
    poses.clear();
    pose_frame.clear();
    slot::set_event_figure(record);
    start_game_by_key();
    answer_many(3, false);
    const int from = frame() + 1;
    std::vector<int> blow_frames;
    for (int i = 0; i < 80; ++i) {
        ASSERT_TRUE(run_frames(1));
        if (slot::state.gag_blow) {
            blow_frames.push_back(slot::state.gag_frame);
            EXPECT_EQ(core::frame_input.shot_x, 180);
        }
    }
    slot::set_event_figure(nullptr);
    EXPECT_EQ(blow_frames, std::vector<int>{20});
    // b = 10: the first puff at (110, 560), turned 13 radians, 3.5 times its size.
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"110\t" + std::to_string(560 + yo) + "\t50\t70\t3.5\t13\tsystem/onarax7.png#0"},
                    from),
              1);
    // b = 37: the last puff, frame 6.
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"542\t" + std::to_string(290 + yo) + "\t50\t70", "system/onarax7.png#6"}, from),
              1);
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"system/onarax7.png#0"}, from), 4);

    const struct {
        int b;
        double x, y, angle;
        int face;
    } rows[] = {
        {1, 165, 644, -0.6, 3},  {10, 165, 384, -0.2, 3}, {16, 180, 444, -0.2, 2},
        {26, 195, 444, 0.45, 4}, {40, 180, 956, 0.7, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.b);
        bool seen = false;
        for (size_t i = 0; i < poses.size(); ++i) {
            if (pose_frame[i] != r.b) continue;
            seen = true;
            EXPECT_DOUBLE_EQ(poses[i].origin_x, r.x);
            EXPECT_DOUBLE_EQ(poses[i].origin_y, r.y);
            EXPECT_DOUBLE_EQ(poses[i].body_angle, r.angle);
            EXPECT_EQ(poses[i].face_frame, r.face);
            EXPECT_EQ(poses[i].facing, -1);
        }
        EXPECT_TRUE(seen);
    }
}

}  // namespace
