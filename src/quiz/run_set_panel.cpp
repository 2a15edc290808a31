// The set panel (titled "OPTIONS"): every loaded question set with its
// weight and a minus and plus button, the costume buttons that dress the
// avatar standing beside the lists, and the reveal of a newly won costume.
#include <cstdlib>

#include "quiz/panel.h"
#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "core/codes.h"
#include "core/hit_regions.h"
#include "core/input.h"
#include "core/panel_slide.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/screen.h"
#include "core/frame_input.h"
#include "kit/kit.h"
#include "question_bank/question_bank.h"
#include "quiz/set_panel.h"
#include "quiz/set_panel_view.h"
#include "core/stage_cover.h"

namespace quiz {

namespace {

SetPanelAvatar avatar_routines;

constexpr core::PanelSlide slide{};

constexpr int weight_codes_from = 1000;  // 1000 + 10 x set number + 1 (minus) or 2 (plus)
constexpr int weight_codes_to = 1999;
constexpr int costume_codes_from = 2000;  // 2000 + kind
constexpr int costume_codes_to = 2010;
constexpr int minus = 1;
constexpr int plus = 2;
constexpr int weight_code(int set, int button) { return weight_codes_from + 10 * set + button; }
constexpr int lowest_weight = -10;
constexpr int highest_weight = 10;


// The avatar walks in from the right edge with the panel and sways a little
// once it stands; the pet stops 33 pixels to its right.
constexpr int figure_y = 170;
constexpr int pet_y = 258;
constexpr int walk_frames = 4;
constexpr int walk_step = 20;
constexpr int avatar_entry = 960;
constexpr int pet_entry = 993;
constexpr int settle_frames = 8;
constexpr int avatar_settle[] = {860, 850, 860, 864};  // open_progress 5..8
constexpr int pet_settle[] = {893, 883, 893, 897};
constexpr int avatar_stand = 860;
constexpr int pet_stand = 893;
constexpr int sway_reach = 60;
constexpr double sway_scale = 0.02;

void draw_figure(int p) {
    quiz::State& q = quiz::state;
    int x = 0;
    int pet_x = 0;
    if (p <= walk_frames) {
        x = avatar_entry - walk_step * p;
        pet_x = pet_entry - walk_step * p;
    } else if (p <= settle_frames) {
        x = avatar_settle[p - walk_frames - 1];
        pet_x = pet_settle[p - walk_frames - 1];
    } else {
        if (++q.sway_step > sway_reach) q.sway_step = -sway_reach;
        x = avatar_stand + static_cast<int>(sway_scale * std::abs(q.sway_step));
        pet_x = pet_stand;
    }
    if (avatar_routines.draw_figure) avatar_routines.draw_figure(x, figure_y, pet_x, pet_y);
}

void change_weight(int code) {
    int& weight = question_bank::state.set_weight[(code - weight_codes_from) / 10 - 1];
    if (code % 10 == minus && weight > lowest_weight) --weight;
    if (code % 10 == plus && weight < highest_weight) ++weight;
    question_bank::normalise_weights();
}

// Buttons act on release, on the button where the press began. A weight
// button is let go once the pointer leaves the weight buttons; a costume
// button once it is off every button.
void buttons() {
    quiz::State& q = quiz::state;
    const int code = core::frame_input.hit_code;
    if (!slide.accepts_input(q.open_progress)) return;
    if (code >= weight_codes_from && code <= weight_codes_to) {
        q.pressed_button.press(code);
    } else if (q.pressed_button.holds(weight_codes_from, weight_codes_to)) {
        request_key_click(1);
        change_weight(q.pressed_button.release());
    }
    if (code >= costume_codes_from && code <= costume_codes_to) {
        q.pressed_button.press(code);
    } else if (code < costume_codes_from && q.pressed_button.holds(costume_codes_from, costume_codes_to)) {
        const int released = q.pressed_button.release();
        request_key_click(1);
        if (avatar_routines.next_owned_variant) avatar_routines.next_owned_variant(released - costume_codes_from);
    }
}

int close_panel() {
    quiz::State& q = quiz::state;
    core::PanelSlide::close(q.set_panel_delay, q.open_progress, q.set_panel_closing);
    q.pressed_button.release();
    leave_panel();
    return 1;
}

}  // namespace

void set_panel_avatar(const SetPanelAvatar& avatar) { avatar_routines = avatar; }

int run_set_panel() {
    quiz::State& q = quiz::state;
    if (q.set_panel_closing && q.open_progress <= 1) return close_panel();
    core::block_input();
    core::draw_panel_dimming(q.open_progress);
    if (!q.set_panel_closing) {
        q.next_page_marker = 1;
        slide.open_step(q.set_panel_delay, q.open_progress);
    } else {
        --q.open_progress;
    }
    if (q.open_progress > 0) {
        draw_figure(q.open_progress);
        set_panel_lists();
        set_panel_reveal();
    }

    hit_test(hit_screen::set_panel);
    if ((any_answer_key() || core::frame_input.hit_code == hit::outside) && slide.accepts_input(q.open_progress) &&
        !q.set_panel_closing) {
        request_key_click(1);
        q.set_panel_closing = 1;
    }
    buttons();
    const core::Rect& r = core::frame_input.hover_rect;
    if (r.y2 > 15) DrawExtendGraph(r.x1, r.y1, r.x2, r.y2, core::assets.mousescr, TRUE);
    if (q.open_progress > 0) core::cover_stage();
    return 0;
}

void set_panel_regions() {
    using namespace hit_regions;
    const int yo = core::screen.y_offset;
    const int n = question_bank::state.bank.set_count;
    constexpr int columns = 3;
    constexpr int sets_per_column = 10;
    constexpr int minus_x[columns] = {100, 350, 600};
    constexpr int plus_x[columns] = {200, 450, 700};
    for (int r = 0; r < sets_per_column; ++r) {
        const int f = yo + 39 + 50 * r;
        for (int c = 0; c < columns; ++c) {
            const int set = c * sets_per_column + r;  // counted from 0; its code counts from 1
            add_button(minus_x[c], f - 14, set < n, weight_code(set + 1, minus));
            add_button(plus_x[c], f - 14, set < n, weight_code(set + 1, plus));
        }
    }
    constexpr int column_x[3] = {623, 743, 863};
    constexpr int no_button = -1;
    constexpr int button_kinds[3][4] = {
        {0, 1, 2, 9},
        {3, 4, 5, 10},
        {6, 7, 8, no_button},
    };
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 4; ++row)
            if (button_kinds[c][row] != no_button)
                add_button(column_x[c], yo + 317 + 50 * row, true, costume_codes_from + button_kinds[c][row]);
}

}  // namespace quiz
