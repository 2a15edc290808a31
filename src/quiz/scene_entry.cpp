#include "quiz/scene_entry.h"

#include "quiz/quiz_state.h"

namespace quiz {

namespace {
constexpr int reveal_start_frame = 23;
}

void open_question_screen() {
    quiz::State& q = quiz::state;
    q.question_state = 1;
    q.panel_slide = 0;
    clear_answer_marks();
}

void clear_answer_marks() {
    quiz::State& q = quiz::state;
    q.correct_shown = 0;
    q.no_score = 0;
    q.elapsed_ms = 0;
}

void start_answer_reveal() { quiz::state.reveal_frame = reveal_start_frame; }

void reset_hub_slide() { quiz::state.hub_slide = 0; }

}  // namespace quiz
