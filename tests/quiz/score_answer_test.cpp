// Scoring a committed answer (answer time, quick answers, statistics, the
// review queue) and the picture scales, without running frames.
#include <gtest/gtest.h>

#include "question_bank/question_bank_state.h"
#include "quiz/question_screen.h"
#include "quiz/quiz_state.h"
#include "shell/game_reset.h"
#include "core/scene_state.h"
#include "core/sys_settings.h"

namespace {

// quiz::score_answer is called directly on a reset game with a 3000 ms quick limit and question
// 7102, so only answer_result, elapsed_ms and hold_ms change from call to call.
class ScoreAnswer : public ::testing::Test {
protected:
    void SetUp() override {
        shell::reset_game();
        question_bank::state.quick_limit = 3000;
        question_bank::state.question_id = 7102;
    }
    // Returns what score_answer gives: 2 for a quick right answer, 1 for a slower one, 0 when
    // wrong.
    int score(bool right, int elapsed_ms, int hold_ms = 0) {
        core::scene_state.answer_result = right ? 1 : 0;
        quiz::state.elapsed_ms = elapsed_ms;
        quiz::state.hold_ms = hold_ms;
        return quiz::score_answer();
    }
    // The first slot of the review queue, which a reset leaves at 0 when nothing has been queued.
    static int queued() { return question_bank::state.review_queue[0]; }
};

TEST_F(ScoreAnswer, TheTimeHeldBeforeTheReleaseDoesNotCount) {
    // Pressed at 2.5 s and held 2 s before the release at 4.5 s.
    EXPECT_EQ(score(true, 4500, 2000), 2);
    EXPECT_EQ(quiz::state.answer_time, 2500);
    // The answer time is elapsed minus held time. 4500 - 1000 = 3500 is over the limit, so it
    // scores 1. Exactly 3000 still scores 2, so the limit counts as quick.
    EXPECT_EQ(score(true, 4500, 1000), 1);
    EXPECT_EQ(score(true, 3000), 2);
    EXPECT_EQ(score(true, 3001), 1);
    EXPECT_EQ(score(false, 100), 0);
}

TEST_F(ScoreAnswer, StatisticsAndStreaks) {
    score(true, 100);
    score(true, 100);
    EXPECT_EQ(quiz::state.correct_streak, 2);
    score(false, 100);
    EXPECT_EQ(quiz::state.correct_streak, 0);
    EXPECT_EQ(quiz::state.wrong_streak, 1);
    EXPECT_EQ(quiz::state.answered_count, 3);
    EXPECT_EQ(quiz::state.correct_count, 2);
    // Two right out of three truncates to 66 percent; three out of four gives 75.
    EXPECT_EQ(quiz::state.accuracy_percent, 66);
    score(true, 100);
    EXPECT_EQ(quiz::state.wrong_streak, 0);
    EXPECT_EQ(quiz::state.accuracy_percent, 75);
}

TEST_F(ScoreAnswer, TheWeakListButtonScoresNothing) {
    // With no_score set, the call scores nothing and leaves the counters, the streaks and the
    // queue untouched.
    quiz::state.no_score = 1;
    EXPECT_EQ(score(false, 9000), 0);
    EXPECT_EQ(quiz::state.answered_count, 0);
    EXPECT_EQ(quiz::state.wrong_streak, 0);
    EXPECT_EQ(queued(), 0);
}

TEST_F(ScoreAnswer, ReviewQueueRules) {
    const struct {
        int threshold;
        bool weak, right;
        int answer_ms;
        bool queued;
    } cases[] = {
        {7000, false, false, 500, false},    // a quick slip
        {7000, false, false, 699, false},
        {7000, false, false, 700, true},
        {7000, false, true, 8000, true},     // right, but slower than the threshold
        {7000, false, true, 6999, false},
        {7000, false, true, 7000, true},
        {0, false, false, 5000, false},      // reviews off
        {0, false, true, 9000, false},
        {99000, false, false, 800, true},    // "∞": only wrong answers
        {99000, false, true, 200000, false},
        {7000, true, false, 5000, false},    // asked from the weak list
        {7000, true, true, 9000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threshold << (c.weak ? " weak " : " ") << (c.right ? "right " : "wrong ")
                                        << c.answer_ms);
        // Every case resets the game, so the queue starts empty and earlier cases cannot fill it.
        shell::reset_game();
        question_bank::state.question_id = 7102;
        question_bank::state.review_threshold = c.threshold;
        question_bank::state.weak_flag = c.weak;
        // Elapsed is answer_ms + 400 with 400 held, so the answer time is exactly answer_ms.
        score(c.right, c.answer_ms + 400, 400);
        EXPECT_EQ(queued(), c.queued ? 7102 : 0);
    }
}

TEST(PictureScale, ByWidthOrHeight) {
    shell::reset_game();
    const struct {
        int w, h;
        double scale;
    } cases[] = {
        {3000, 1000, 0.32},  {1921, 1080, 960.0 / 1921},
        {1920, 1080, 0.5},   {1441, 810, 0.5},  {1440, 810, 0.66}, {961, 540, 0.66},
        {960, 540, 1.0},     {481, 270, 1.0},   {480, 270, 2.0},   {241, 100, 2.0},
        {240, 135, 4.0},     {16, 9, 4.0},
        // Tall: by height.
        {600, 1088, 0.5},    {500, 817, 0.5},   {400, 816, 0.66},  {300, 545, 0.66},
        {300, 544, 1.0},     {100, 273, 1.0},   {100, 272, 2.0},   {50, 137, 2.0},
        {50, 136, 4.0},
        // Taller than 1088: fits the question area like a 1088-pixel picture at 0.5.
        {500, 2000, 0.272},  {1000, 1089, 544.0 / 1089},
    };
    // Each row equals the smaller of two steps. The width step is 960 / w above 1920, then 0.5,
    // 0.66, 1.0, 2.0 and 4.0 down from 1920, 1440, 960, 480 and 240. The height step is 544 / h
    // above 1088, then the same values down from 1088, 816, 544, 272 and 136. For example, 600 x
    // 1088 gives min(1.0, 0.5) = 0.5.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        EXPECT_DOUBLE_EQ(quiz::picture_scale_for(c.w, c.h), c.scale);
    }
    // With natural_size_pictures set, every picture is drawn at 1.0, however large or small.
    core::settings.natural_size_pictures = 1;
    EXPECT_DOUBLE_EQ(quiz::picture_scale_for(3000, 1000), 1.0);
    EXPECT_DOUBLE_EQ(quiz::picture_scale_for(50, 136), 1.0);
}

}  // namespace
