// The values on the options panel (the labels are part of its picture) and
// the text-style sample.
#include "core/stage_layout.h"
#include "core/assets.h"
#include "media/media_state.h"
#include "options/options_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/screen.h"
#include "slot/slot_state.h"
#include "core/value_helpers.h"
#include "kit/kit.h"
#include "options/option_lists.h"
#include "options/options_panel.h"

namespace options {

namespace {

// Every value is centred on this x: its left edge is 331 minus half its drawn width.
constexpr int value_centre_x = 331;
// Rows 0..9, measured from the panel's top; row 4 sits 5 pixels lower for "OFF".
constexpr int row_y[10] = {11, 61, 111, 161, 211, 261, 311, 361, 416, 466};
constexpr int review_off_drop = 5;
// The top review-threshold entry, shown as ∞ rather than as 99.
constexpr int review_infinite = 99000;
constexpr int ms_per_second = 1000;

constexpr const char16_t* sample_text = u"ビビビビビ";
constexpr int sample_second_line = 45;   // the second line stands this far below the first
constexpr int sample_y = 233;
constexpr int sample_style3_x = 118;
constexpr int sample_style3_y = 79;
constexpr int sample_style3_second_line = 35;

void draw_centred(int y, const char16_t* text, int font) {
    const int w = GetDrawStringWidthToHandle(text, -1, font);
    DrawStringToHandle(value_centre_x - w / 2, y, text, core::assets.white, font);
}

void draw_number(int y, int value) {
    char16_t text[16];
    format_text(text, 16, u"%d", value);
    draw_centred(y, text, core::assets.georgia_38);
}

void draw_word(int y, const char16_t* word) { draw_centred(y, word, core::assets.georgia_34); }

// Finds the current reel scale in reel_scales_shown by exact comparison; a scale that matches no
// entry shows as 5, the index of 1.0.
int reel_scale_shown() {
    const double scale = slot::state.reel_scale;
    for (int i = 0; i < static_cast<int>(reel_scales_shown.size()); ++i)
        if (scale == reel_scales_shown[i]) return i;
    return static_cast<int>(reel_scales_shown.size()) - 1;
}

// 0 shows OFF, dropped 5 pixels and drawn in Georgia 34; 99000 shows ∞; any other value shows
// whole seconds by integer division, so 7000 and 7500 both read 7.
void draw_review_threshold(int y) {
    const int threshold = question_bank::state.review_threshold;
    if (threshold == 0)
        draw_word(y + row_y[4] + review_off_drop, u"OFF");
    else if (threshold == review_infinite)
        draw_centred(y + row_y[4], u"∞", core::assets.georgia_38);
    else
        draw_number(y + row_y[4], threshold / ms_per_second);
}

}  // namespace

// y is the panel's top as it slides, and each row adds its offset from row_y. Levels and steps
// 0..10 show as 0..100, so effect level 6 reads 60; quick_base is in milliseconds and shows with
// one decimal, so 1500 reads 1.5.
void draw_option_values(int y) {
    const media::State& m = media::state;
    draw_number(y + row_y[0], options::state.effect_volume_level * 10);
    draw_number(y + row_y[1], m.music_step * 10);
    draw_number(y + row_y[2], m.movie_step * 10);
    char16_t seconds[16];
    format_text(seconds, 16, u"%.1f", question_bank::state.quick_base / static_cast<double>(ms_per_second));
    draw_centred(y + row_y[3], seconds, core::assets.georgia_38);
    draw_review_threshold(y);
    draw_number(y + row_y[5], question_bank::state.weak_count);
    draw_number(y + row_y[6], reel_scale_shown());
    // The style shows as 3 - style, so style 0 reads 3 and style 3 reads 0.
    draw_number(y + row_y[7], 3 - quiz::state.text_style);
    // Each option shows its first word only when it equals 1, e.g. resume_option 1 reads ON and
    // repeat_option 1 reads one.
    draw_word(y + row_y[8], m.resume_option == 1 ? u"ON" : u"OFF");
    draw_word(y + row_y[9], m.repeat_option == 1 ? u"one" : u"all");
}

// Style 3 draws the two sample lines at a fixed spot with face 5. Other styles centre them on the
// stage, with face 3 for style 0 and face 5 otherwise.
void draw_style_sample() {
    const core::Assets& a = core::assets;
    const int yo = core::screen.y_offset;
    const int style = quiz::state.text_style;
    if (style == 3) {
        draw_shadowed_text(sample_style3_x, yo + sample_style3_y, sample_text, 5);
        draw_shadowed_text(sample_style3_x, yo + sample_style3_y + sample_style3_second_line, sample_text, 5);
        return;
    }
    const int face = style == 0 ? 3 : 5;
    const int x = stage::centre_x - GetDrawStringWidthToHandle(sample_text, -1, a.text_font[face]) / 2;
    // Lowered 3 pixels per style step: style 2 puts the first line at y_offset + 239 and the
    // second 45 below it.
    const int y = yo + 3 * style + sample_y;
    draw_shadowed_text(x, y, sample_text, face);
    draw_shadowed_text(x, y + sample_second_line, sample_text, face);
}

}  // namespace options
