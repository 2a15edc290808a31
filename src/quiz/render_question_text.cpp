// The question's line(s) rendered once into their own canvas, in the face and
// placement of the answer-size option; the question display then draws the
// canvas each frame.
#include <algorithm>

#include "kit/kit.h"
#include "question_bank/question_bank_state.h"
#include "quiz/question_screen.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"

namespace quiz {

namespace {

// The canvas is laid out on 64 rows; it reaches further down wherever the
// last line's descenders and shadow need the room (the rows below 64 hang
// under the question's place on the stage).
constexpr int layout_h = 64;
constexpr int shadow_drop = 3;
constexpr int second_line_y = 35;
// Style 0: a single line up to this wide keeps the larger face.
constexpr int large_face_max_w = 600;
constexpr int large_face = 4;
constexpr int medium_face = 3;
constexpr int answer_face = 5;
// Style 0 places a single line by its face.
constexpr int large_line_y = 13;
constexpr int medium_line_y = 15;
constexpr int left_aligned_style = 3;

int line_width(const char16_t* line, int face) {
    return GetDrawStringWidthToHandle(line, -1, core::assets.text_font[face]);
}

int choose_face(int style, bool one_line) {
    if (style >= 1) return answer_face;
    const int w = line_width(question_bank::state.question_line1, large_face);
    return one_line && w <= large_face_max_w ? large_face : medium_face;
}

// The top of line 1 and line 2 in the canvas.
void line_tops(int style, int face, bool one_line, int* y1, int* y2) {
    if (style == 0) {
        *y1 = one_line ? (face == large_face ? large_line_y : medium_line_y) : 0;
    } else if (style < left_aligned_style) {
        *y1 = one_line ? 3 * (style + 5) : 3 * style;
    } else {
        *y1 = 0;
    }
    *y2 = *y1 + second_line_y;
}

// Rows down to the last line's lowest ink: its line, its shadow, and a
// quarter line more for faces (and fallback faces) whose ink hangs below
// their line.
int canvas_height(int last_line_y, int face) {
    const int line = GetFontLineSpaceToHandle(core::assets.text_font[face]);
    return std::max(layout_h, last_line_y + shadow_drop + line + line / 4);
}

// The widest canvas the renderer can hold; a wider line is cut at its edge
// (such a line is drawn squeezed into the question box anyway).
int canvas_width(int half_width) {
    int max_w = 0;
    int max_h = 0;
    GetMaxTextureSize(&max_w, &max_h);
    return std::min(2 * half_width, max_w);
}

}  // namespace

void render_question_text() {
    quiz::State& q = quiz::state;
    const question_bank::State& b = question_bank::state;
    DeleteGraph(q.text_image);
    q.text_image = -1;
    q.text_half_width = 0;
    if (b.media_kind != 0) return;

    const int style = std::clamp(q.text_style, 0, left_aligned_style);
    const bool one_line = b.question_line2.empty();
    const int face = choose_face(style, one_line);
    const int w1 = line_width(b.question_line1, face);
    const int w2 = one_line ? 0 : line_width(b.question_line2, face);
    q.text_half_width = std::max(w1, w2) / 2;
    // An empty question has nothing to show.
    if (q.text_half_width <= 0) return;

    int y1 = 0;
    int y2 = 0;
    line_tops(style, face, one_line, &y1, &y2);
    const int w = canvas_width(q.text_half_width);
    q.text_image = MakeScreen(w, canvas_height(one_line ? y1 : y2, face), TRUE);
    if (q.text_image == -1) return;
    const auto x_of = [&](int line_w) {
        return style == left_aligned_style ? 0 : std::max(0, w / 2 - line_w / 2);
    };
    SetDrawScreen(q.text_image);
    ClearDrawScreen();
    draw_shadowed_text(x_of(w1), y1, b.question_line1, face);
    if (!one_line) draw_shadowed_text(x_of(w2), y2, b.question_line2, face);
    SetDrawScreen(DX_SCREEN_BACK);
}

void set_text_style(int style) { quiz::state.text_style = style; }

}  // namespace quiz
