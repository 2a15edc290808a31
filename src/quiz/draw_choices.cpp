// The answer panel: the four choices, rendered once into the panel canvas on
// the question's second frame, slide in from the right edge; the panel grows
// to the left for long choices, and the choice rows (hit regions 1..4) with it.
#include <algorithm>
#include <iterator>

#include "kit/encoding.h"
#include "kit/kit.h"
#include "kit/text16.h"
#include "question_bank/question_bank_state.h"
#include "quiz/question_screen.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"
#include "core/screen.h"
#include "core/stage_shake.h"

namespace quiz {

namespace {

constexpr int slide_step = 100;
constexpr int build_at_slide = 100;  // the question's second frame
constexpr int shown_from_slide = 300;
constexpr int panel_right = 975;
constexpr int panel_top = 354;       // below extra_h

// A choice this wide in the small face widens the panel to its width + 83.
constexpr int widening_choice_w = 405;
constexpr int choice_margin = 83;
constexpr int max_panel_width = 720;
// A choice this wide is written in the small face, shorter ones larger.
constexpr int small_face_choice_w = 322;
constexpr int small_face = 0;
constexpr int large_face = 2;
constexpr int large_face_lift = 2;
constexpr int choice_x = 61;
constexpr int choice_y[quiz::choice_count] = {29, 71, 113, 155};
// The widest panel shows this much of a choice; a longer one is cut short
// and ends in an ellipsis rather than at the screen's edge.
constexpr int max_choice_w = max_panel_width - choice_margin;
constexpr char16_t ellipsis = u'\u2026';

using ChoiceText = char16_t[question_bank::long_text_size];

// The choice as written: itself when it fits, else its longest head that
// fits with the ellipsis (a pair of surrogates and the spaces before the
// ellipsis never end the head).
const char16_t* fitted_choice(const char16_t* choice, int font, ChoiceText& cut) {
    if (GetDrawStringWidthToHandle(choice, -1, font) <= max_choice_w) return choice;
    const size_t length = kit::length16(choice);
    const auto head_fits = [&](size_t units) {
        std::copy(choice, choice + units, cut);
        cut[units] = ellipsis;
        cut[units + 1] = 0;
        return GetDrawStringWidthToHandle(cut, -1, font) <= max_choice_w;
    };
    size_t lo = 0;
    size_t hi = std::min(length, std::size(cut) - 2);
    while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        if (head_fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo > 0 && kit::encoding::is_high_surrogate(choice[lo - 1])) --lo;
    while (lo > 0 && choice[lo - 1] == u' ') --lo;
    head_fits(lo);
    return cut;
}

void build_panel() {
    quiz::State& q = quiz::state;
    const core::Assets& a = core::assets;
    const question_bank::State& b = question_bank::state;
    q.panel_width = quiz::base_panel_width;
    for (int i = 0; i < quiz::choice_count; ++i) {
        const int w = GetDrawStringWidthToHandle(b.choices[i], -1, a.text_font[small_face]);
        if (w >= widening_choice_w) q.panel_width = std::max(q.panel_width, w + choice_margin);
        q.choice_font[i] = w >= small_face_choice_w ? small_face : large_face;
    }
    q.panel_width = std::min(q.panel_width, max_panel_width);
    q.panel_extra = q.panel_width - quiz::base_panel_width;

    // Without its canvas the panel stays empty rather than clearing the frame.
    if (SetDrawScreen(q.panel_image) != 0) return;
    ClearDrawScreen();
    DrawGraph(0, 0, a.ascreen01a, TRUE);
    ChoiceText cut;
    for (int i = 0; i < quiz::choice_count; ++i) {
        const int face = q.choice_font[i];
        const int y = choice_y[i] - (face == large_face ? large_face_lift : 0);
        DrawStringToHandle(choice_x, y, fitted_choice(b.choices[i], a.text_font[face], cut), a.white,
                           a.text_font[face]);
    }
    SetDrawScreen(DX_SCREEN_BACK);
}

}  // namespace

void draw_choices(int mode) {
    quiz::State& q = quiz::state;
    if (mode == 1) {
        if (q.panel_slide == build_at_slide) build_panel();
        q.panel_slide = std::min(q.panel_slide + slide_step, q.panel_width);
    } else {
        q.panel_slide = std::max(q.panel_slide - slide_step, 0);
    }
    if (q.panel_slide >= shown_from_slide)
        DrawGraph(panel_right - q.panel_slide, core::screen.extra_h + panel_top + core::stage_shake.shake_y,
                  q.panel_image, TRUE);
}

}  // namespace quiz
