// The question screen's two canvases, made once the kit runs: the question
// text is rendered into one and the answer rows into the other.
#include "quiz/quiz_state.h"
#include "kit/kit.h"
#include "quiz/question_screen.h"

namespace quiz {

namespace {

constexpr int text_canvas_w = 770;
constexpr int text_canvas_h = 64;
constexpr int answer_canvas_w = 707;
constexpr int answer_canvas_h = 194;

}  // namespace

void make_question_canvases() {
    quiz::State& q = quiz::state;
    q.text_image = MakeScreen(text_canvas_w, text_canvas_h, TRUE);
    q.panel_image = MakeScreen(answer_canvas_w, answer_canvas_h, TRUE);
}

}  // namespace quiz
