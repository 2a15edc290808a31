// Scoring a committed answer: its time from the question's start to the press,
// the statistics and streaks, and the review queue.
#include "kit/kit.h"
#include "question_bank/question_bank.h"
#include "quiz/question_screen.h"
#include "quiz/quiz_state.h"
#include "core/scene_state.h"

namespace quiz {

namespace {

constexpr int wrong = 0;
constexpr int right_but_slow = 1;
constexpr int right_and_quick = 2;
// A wrong answer faster than this was a slip, not a gap in knowledge.
constexpr int slip_ms = 700;
constexpr int review_off = 0;
constexpr int review_wrong_only = 99000;  // shown as "∞"

bool worth_reviewing(bool right, int answer_time) {
    const question_bank::State& b = question_bank::state;
    if (b.weak_flag) return false;
    if (!right && answer_time < slip_ms) return false;
    if (right && answer_time < b.review_threshold) return false;
    if (b.review_threshold == review_off) return false;
    if (b.review_threshold == review_wrong_only && right) return false;
    return true;
}

}  // namespace

void set_hold_ms(int ms) { quiz::state.hold_ms = ms; }

void record_answer(int right) {
    quiz::State& q = quiz::state;
    ++q.answered_count;
    q.correct_count += right;
    q.accuracy_percent = q.correct_count * 100 / q.answered_count;
}

int score_answer() {
    quiz::State& q = quiz::state;
    if (q.no_score) return wrong;
    q.answer_time = q.elapsed_ms - q.hold_ms;
    const bool right = core::scene_state.answer_result == 1;
    int result = wrong;
    if (right) {
        record_answer(1);
        q.wrong_streak = 0;
        ++q.correct_streak;
        result = q.answer_time <= question_bank::state.quick_limit ? right_and_quick : right_but_slow;
    } else {
        record_answer(0);
        q.correct_streak = 0;
        ++q.wrong_streak;
    }
    if (worth_reviewing(right, q.answer_time)) question_bank::push_review(question_bank::state.question_id);
    return result;
}

void measure_elapsed_time() {
    quiz::state.elapsed_ms = GetNowCount() - question_bank::state.question_start_time;
}

void leave_unscored() { quiz::state.no_score = 1; }

void show_correct_answer() { quiz::state.correct_shown = 1; }

}  // namespace quiz
