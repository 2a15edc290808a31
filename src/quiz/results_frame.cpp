// The fixed parts of the results screen: the status panel with the run's
// statistics and the best balance, the table of reel symbols, the
// past-question window and the page number.
#include "core/assets.h"
#include "core/motion.h"
#include "quiz/quiz_state.h"
#include "core/screen.h"
#include "kit/kit.h"
#include "quiz/results_parts.h"

namespace quiz {

namespace {

constexpr int shadow_offset = 2;
constexpr int symbol_x[3] = {572, 644, 716};
constexpr int symbol_top = 50;
constexpr int symbol_rows = 10;
constexpr int symbol_row_h = 30;

constexpr int window_x = 560;
constexpr int window_y = 426;
constexpr int window_pivot_x = 506;
constexpr int window_pivot_y = 160;
constexpr int window_from_reveal = 2;
constexpr int window_full_reveal = 17;
constexpr double window_small = 0.2;

constexpr int page_number_x = 846;
constexpr int page_count_x = 874;
constexpr int page_number_y = 472;
constexpr int page_count = 9;

// A number over its near-black shadow, 2 pixels right and down.
void draw_number(int x, int y, int value, int font) {
    const core::Assets& a = core::assets;
    DrawFormatStringToHandle(x + shadow_offset, y + shadow_offset, a.near_black, font, u"%d", value);
    DrawFormatStringToHandle(x, y, a.white, font, u"%d", value);
}

int number_width(int value, int font) { return GetDrawFormatStringWidthToHandle(font, u"%d", value); }

// The two upper figures keep their left edge an even number of pixels left of `right`.
void draw_number_even_right(int right, int y, int value, int font) {
    draw_number(right - 2 * (number_width(value, font) / 2), y, value, font);
}

void draw_number_right(int right, int y, int value, int font) {
    draw_number(right - number_width(value, font), y, value, font);
}

void draw_statistics(int yo, int best_coins) {
    const core::Assets& a = core::assets;
    const quiz::State& q = quiz::state;
    const int wrong_share = q.answered_count == 0 ? 0 : 100 - q.accuracy_percent;
    draw_number_even_right(404, yo + 42, q.correct_count, a.georgia_60);
    draw_number_even_right(480, yo + 66, q.accuracy_percent, a.georgia_28);
    draw_number_right(480, yo + 138, wrong_share, a.georgia_28);
    draw_number_right(404, yo + 114, q.answered_count - q.correct_count, a.georgia_60);
    draw_number_right(484, yo + 186, best_coins, a.georgia_60);
}

void draw_window(int yo) {
    const int reveal = quiz::state.results.page_reveal;
    if (reveal < window_from_reveal) return;
    const double scale = slide_real(reveal, window_from_reveal, window_full_reveal, window_small, 1.0);
    DrawRotaGraph2(window_x, yo + window_y, window_pivot_x, window_pivot_y, scale, 0.0, core::assets.kakomonwindow,
                   TRUE);
}

}  // namespace

void draw_results_frame(int best_coins) {
    const core::Assets& a = core::assets;
    const int yo = core::screen.y_offset;
    DrawGraph(0, yo, a.status, TRUE);
    for (int r = 0; r < symbol_rows; ++r)
        for (int x : symbol_x) DrawGraph(x, yo + symbol_top + symbol_row_h * r, a.reel02[r], TRUE);
    draw_statistics(yo, best_coins);
    draw_window(yo);
    // The history page after the nine is not one of them and shows no number.
    if (quiz::state.results.page >= page_count) return;
    draw_number(page_number_x, yo + page_number_y, quiz::state.results.page + 1, a.georgia_32);
    draw_number(page_count_x, yo + page_number_y, page_count, a.georgia_32);
}

}  // namespace quiz
