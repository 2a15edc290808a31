/*
 * Sets the quiz record's starting values: opening the question screen marks a question due,
 * showing a prepared question marks it shown, and dropping it marks none.
 */
#include "quiz/scene_entry.h"

#include "quiz/quiz_state.h"
#include "quiz/question_screen.h"

namespace quiz {

namespace {

constexpr int no_question = 0;
constexpr int question_due = 1;
constexpr int question_shown = 2;

}  // namespace

void open_question_screen() {
    quiz::State& q = quiz::state;
    q.question_state = question_due;
    q.panel_slide = 0;
    clear_answer_marks();
}

// Also run by open_question_screen, so both paths zero these same three fields.
void clear_answer_marks() {
    quiz::State& q = quiz::state;
    q.correct_shown = 0;
    q.no_score = 0;
    q.elapsed_ms = 0;
}

void show_prepared_question() {
    quiz::State& q = quiz::state;
    q.panel_slide = 0;
    restart_question_display();
    q.question_state = question_shown;
}

void drop_due_question() { quiz::state.question_state = no_question; }

void reset_hub_slide() { quiz::state.hub_slide = 0; }

}  // namespace quiz
