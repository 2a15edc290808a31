// Menu screen 44: a panel drops in from above with ten settings, each changed
// by its arrows when the button is let go.
#include "options/options_screen.h"

#include "quiz/panel.h"
#include "quiz/hub_pieces.h"
#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "core/hit_regions.h"
#include "core/input.h"
#include "core/motion.h"
#include "core/panel_slide.h"
#include "options/options_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/frame_input.h"
#include "kit/kit.h"
#include "options/options_panel.h"
#include "slot/hud.h"

namespace options {

namespace {

constexpr int slide_in = 16;
constexpr core::PanelSlide slide{.fully_open = slide_in, .accepts_input_from = slide_in};
constexpr int panel_x = 5;
constexpr int panel_lift = 30;        // the panel picture starts above the first row
constexpr int hidden_panel_y = -360;
constexpr int sample_from_slide = 5;
// Row r (from 0) has a left and a right arrow, coded 10 x (r + 1) + 1 and
// + 2; the repeat row's left arrow has a code of its own, and the weak-list
// row (which only clears) has no right arrow.
constexpr int rows = 10;
constexpr int left_arrow = 1;
constexpr int right_arrow = 2;
constexpr int arrow_code(int row, int arrow) { return 10 * (row + 1) + arrow; }
constexpr int repeat_row = 9;
constexpr int repeat_code = 95;
constexpr int weak_list_row = 5;
constexpr int first_flip_row = 8;
constexpr int resume_row = 8;
constexpr int first_arrow_code = 10;
constexpr int last_arrow_code = 99;
constexpr int silent_code = arrow_code(resume_row, right_arrow);  // does nothing, so no click
// The two dead right arrows of rows 8 and 9 lie right of this and below the next.
constexpr int highlight_right_limit = 350;
constexpr int highlight_bottom_limit = 400;
constexpr int close_corner_bottom = 15;

void close_options() {
    options::State& o = options::state;
    o.style_preview = 0;
    core::PanelSlide::close(o.options_delay, o.options_slide, o.options_state);
    o.pending_code.release();
    leave_panel();
}

void open_or_close() {
    options::State& o = options::state;
    core::block_input();
    if (o.options_state == 0) {
        quiz::set_next_page_marker(1);
        slide.open_step(o.options_delay, o.options_slide);
        slot::set_hub_media_view(0);
    } else {
        quiz::set_next_page_marker(0);
        slot::set_hub_media_view(1);
        --o.options_slide;
    }
}

void read_arrows() {
    options::State& o = options::state;
    const int code = core::frame_input.hit_code;
    const bool open = slide.accepts_input(o.options_slide);
    if ((any_answer_key() || code == hit::outside) && open && o.options_state == 0) {
        request_key_click(1);
        o.options_state = 1;
    }
    // An arrow is let go once the pointer is off every arrow and button.
    if (code >= first_arrow_code && code <= last_arrow_code && open) {
        o.pending_code.press(code);
    } else if (code < first_arrow_code && o.pending_code.held()) {
        const int released = o.pending_code.release();
        run_option_action(released);
        if (released != silent_code) request_key_click(1);
    }
}

void draw_highlight() {
    const core::Rect& r = core::frame_input.hover_rect;
    if (r.y2 > close_corner_bottom && (r.x2 <= highlight_right_limit || r.y2 <= highlight_bottom_limit))
        DrawExtendGraph(r.x1, r.y1, r.x2, r.y2, core::assets.mousescr, TRUE);
}

}  // namespace

int options_screen() {
    options::State& o = options::state;
    if (o.options_state == 1 && o.options_slide == 1) {
        close_options();
        return 1;
    }
    open_or_close();
    if (o.options_slide >= 1) {
        const int y = slide_int(o.options_slide, 0, slide_in, hidden_panel_y, 0);
        DrawGraph(panel_x, y - panel_lift, core::assets.menupad03, TRUE);
        draw_option_values(y);
    }
    if (o.style_preview && o.options_slide >= sample_from_slide) draw_style_sample();
    hit_test(hit_screen::options);
    read_arrows();
    draw_highlight();
    return 0;
}

void options_regions() {
    using namespace hit_regions;
    for (int row = 0; row < rows; ++row) {
        const int f = 24 + 50 * row;
        add_button(241, f - 14, true, row == repeat_row ? repeat_code : arrow_code(row, left_arrow));
        // The last two rows flip with their left button alone; their right ones are not drawn.
        add_button(371, f - 14, row != weak_list_row, arrow_code(row, right_arrow),
                   row >= first_flip_row ? Action::unseen : Action::code);
    }
}

}  // namespace options
