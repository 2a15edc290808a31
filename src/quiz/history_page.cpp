// The study-history page after the past questions: answers a day over the
// last 30 days (right below, wrong stacked on top), the day streaks, the
// time studied and the weakest sets, drawn in the past-question window.
#include <algorithm>

#include "core/assets.h"
#include "quiz/quiz_state.h"
#include "core/screen.h"
#include "core/value_helpers.h"
#include "history/history.h"
#include "kit/kit.h"
#include "quiz/results_parts.h"

namespace quiz {

namespace {

// Before page_reveal reaches 8, the page shows nothing but the window itself.
constexpr int content_from_reveal = 8;
constexpr int label_font = 0;
constexpr int title_font = 1;

constexpr int title_x = 90;
constexpr int title_y = 282;

// Everything stays on the light left part of the window: the chart with the
// figures beside it, the weakest sets in two columns below.
constexpr int chart_x = 92;
// Bars are 8 wide and 10 apart, leaving a 2-pixel gap. The chart's width is chart_days times that
// step.
constexpr int bar_w = 8;
constexpr int bar_step = 10;
constexpr int chart_base = 410;
constexpr int chart_h = 96;
constexpr int chart_w = history::chart_days * bar_step;
constexpr int axis_label_y = 413;
constexpr int most_label_drop = 22;

constexpr int figures_x = 414;
constexpr int figure_rows[] = {300, 340, 380};
constexpr int figure_value_drop = 18;

constexpr int sets_title_y = 440;
constexpr int sets_first_y = 464;
constexpr int set_line_h = 24;
// Each column pair gives the x of the set name and the right edge that the share text is aligned
// to.
constexpr int set_columns[][2] = {{90, 312}, {332, 548}};  // name at the left, share right-aligned
constexpr int sets_per_column = 2;
constexpr int set_name_w = 120;

constexpr int text_cap = 80;

void draw_dark_text(int x, int y, const char16_t* text, int font) {
    const core::Assets& a = core::assets;
    DrawStringToHandle(x, y, text, a.near_black, font, a.white);
}

void draw_dark_text_right(int right, int y, const char16_t* text, int font) {
    draw_dark_text(right - GetDrawStringWidthToHandle(text, -1, font), y, text, font);
}

int largest_day(const history::Summary& s) {
    // The result starts at 1, so a chart with no answers on any day never divides by zero.
    int most = 1;
    for (int d = 0; d < history::chart_days; ++d) most = std::max(most, s.right_by_day[d] + s.wrong_by_day[d]);
    return most;
}

void draw_chart(const history::Summary& s, int yo) {
    const core::Assets& a = core::assets;
    const int font = a.text_font[label_font];
    const KitColor right = GetColor(72, 168, 96);
    const KitColor wrong = GetColor(208, 84, 72);
    const int most = largest_day(s);
    const int base = yo + chart_base;
    DrawBox(chart_x - 2, base, chart_x + chart_w, base + 2, a.near_black, TRUE);
    for (int d = 0; d < history::chart_days; ++d) {
        const int x = chart_x + d * bar_step;
        // Heights scale to the busiest day. With most = 40, 10 right and 10 wrong give right_h =
        // 24 and all_h = 48, so green runs from base-24 to base and red is stacked from base-48 to
        // base-24.
        const int right_h = s.right_by_day[d] * chart_h / most;
        const int all_h = (s.right_by_day[d] + s.wrong_by_day[d]) * chart_h / most;
        if (right_h > 0) DrawBox(x, base - right_h, x + bar_w, base, right, TRUE);
        if (all_h > right_h) DrawBox(x, base - all_h, x + bar_w, base - right_h, wrong, TRUE);
    }
    char16_t text[text_cap];
    format_text(text, text_cap, u"%d", most);
    // The busiest day's count is written right-aligned just above the tallest possible bar, as the
    // chart's scale.
    draw_dark_text_right(chart_x + chart_w, yo + chart_base - chart_h - most_label_drop, text, font);
    draw_dark_text(chart_x, yo + axis_label_y, u"30 days ago", font);
    draw_dark_text_right(chart_x + chart_w, yo + axis_label_y, u"today", font);
}

void format_studied(char16_t* text, long long ms) {
    // Under a minute shows seconds and under an hour shows minutes; otherwise it shows hours and
    // padded minutes. For example, 5,430,000 ms is 90 minutes and becomes "1 h 30 min".
    const long long minutes = ms / 60000;
    if (minutes < 1)
        format_text(text, text_cap, u"%d s", static_cast<int>(ms / 1000));
    else if (minutes < 60)
        format_text(text, text_cap, u"%d min", static_cast<int>(minutes));
    else
        format_text(text, text_cap, u"%d h %02d min", static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
}

void draw_figures(const history::Summary& s, int yo) {
    const core::Assets& a = core::assets;
    const int label = a.text_font[label_font];
    const int value = a.text_font[title_font];
    char16_t text[text_cap];
    // Only a streak of exactly 1 takes the singular "day".
    format_text(text, text_cap, s.day_streak == 1 ? u"%d day" : u"%d days", s.day_streak);
    draw_dark_text(figures_x, yo + figure_rows[0], u"Day streak", label);
    draw_dark_text(figures_x, yo + figure_rows[0] + figure_value_drop, text, value);
    format_text(text, text_cap, s.best_streak == 1 ? u"%d day" : u"%d days", s.best_streak);
    draw_dark_text(figures_x, yo + figure_rows[1], u"Best streak", label);
    draw_dark_text(figures_x, yo + figure_rows[1] + figure_value_drop, text, value);
    format_studied(text, s.studied_ms);
    draw_dark_text(figures_x, yo + figure_rows[2], u"Studied", label);
    draw_dark_text(figures_x, yo + figure_rows[2] + figure_value_drop, text, value);
}

// A set's name cut to the room it has.
void fit_name(const char16_t* name, char16_t* text, int font) {
    // The name is shortened one unit at a time until its drawn width fits 120. At least one unit
    // is always kept, even if that unit alone is wider.
    kit::copy16(text, text_cap, name);
    int length = static_cast<int>(kit::length16(text));
    while (length > 1 && GetDrawStringWidthToHandle(text, length, font) > set_name_w) --length;
    text[length] = 0;
}

void draw_sets(const history::Summary& s, int yo) {
    const int font = core::assets.text_font[label_font];
    draw_dark_text(title_x, yo + sets_title_y, u"Weakest sets, last 30 days", font);
    char16_t text[text_cap];
    // At most four sets are shown: indices 0 and 1 go in the left column, and 2 and 3 in the right
    // one.
    const int shown = std::min(s.set_count, sets_per_column * 2);
    for (int i = 0; i < shown; ++i) {
        const history::SetLine& line = s.sets[i];
        const int* column = set_columns[i / sets_per_column];
        const int y = yo + sets_first_y + (i % sets_per_column) * set_line_h;
        fit_name(line.name, text, font);
        draw_dark_text(column[0], y, text, font);
        // The share is right * 100 / answers, with answers floored at 1. For example, 7 right of 9
        // prints "77% of 9"; "%%" yields the percent sign.
        format_text(text, text_cap, u"%d%% of %d", line.right * 100 / std::max(line.answers, 1), line.answers);
        draw_dark_text_right(column[1], y, text, font);
    }
}

}  // namespace

bool history_page_ready() {
    history::Summary s;
    // The page is only offered when a summary can be read and it counts at least one answer.
    return history::latest_summary(&s) && s.total_answers > 0;
}

void draw_history_page() {
    quiz::ResultsScreen& r = quiz::state.results;
    // These flags are cleared on every call, before any early return.
    r.page_loaded = 0;
    r.page_has_sound = 0;
    history::Summary s;
    // The summary is read again on every frame; if it cannot be read, the page stays empty.
    if (r.page_reveal < content_from_reveal || !history::latest_summary(&s)) return;
    const int yo = core::screen.y_offset;
    draw_dark_text(title_x, yo + title_y, u"Study history", core::assets.text_font[title_font]);
    draw_chart(s, yo);
    draw_figures(s, yo);
    draw_sets(s, yo);
}

}  // namespace quiz
