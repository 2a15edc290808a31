/*
 * Draws the set panel once it is open. set_panel_lists lays the costume board and title over 25
 * places: each loaded set shows its label, its button strip and its weight, and each free place
 * shows N/A. set_panel_reveal pulses a newly won prize on its costume button, counting
 * quiz::state.reveal_counter through 90 frames and then clearing the prize with
 * avatar::forget_prize. It reads open_progress and set_panel_closing as run_set_panel has just
 * stepped them.
 */
#include "quiz/set_panel_view.h"

#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "core/motion.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/screen.h"
#include "kit/kit.h"
#include "avatar/shop.h"

namespace quiz {

namespace {

constexpr int board_x = 535;
constexpr int board_y = 280;
constexpr int title_x = 775;
constexpr int title_y = 32;

// The set list: 25 places in three columns of ten.
constexpr int places = 25;
// Places fill each column top to bottom, so the 25 places use every row of the first two columns
// and five rows of the third.
constexpr int places_per_column = 10;
constexpr int column_step = 250;
constexpr int row_step = 50;
constexpr int label_dx = 25;
constexpr int label_y = 38;
constexpr int buttons_dx = 100;
constexpr int buttons_y = 25;
constexpr int weight_centre_dx = 175;
constexpr int weight_y = 28;
constexpr int loaded_frame = 0;
constexpr int free_frame = 1;

// The costume buttons' centres: kinds 0..8 in a 3 x 3 grid, then 9 and 10.
constexpr int grid_x = 648;
constexpr int grid_y = 344;
constexpr int grid_step_x = 120;
constexpr int grid_step_y = 50;
constexpr int last_row_y = 494;

// The reveal's pulse, over 90 frames.
constexpr int reveal_last = 90;
constexpr int grow_end = 21;
constexpr int hold_end = 82;
constexpr int shrink_start = 83;
constexpr double pulse_small = 0.05;
constexpr double pulse_full = 0.25;
constexpr double pulse_shrunk = 0.2;
constexpr double pulse_shrink_step = 0.0214286;
constexpr int reveal_from = 9;          // open_progress from which the reveal runs
constexpr int prize_revealed = 1000;    // last_prize is above this while it waits here
constexpr int tier_of_prize = 100;
constexpr int capsule_centre = 45;
constexpr int capsule_zoom = 4;
constexpr int capsule_back = 4;         // frames of presentmini.png behind and in front
constexpr int capsule_front = 5;

// Each costume kind's picture on its button: its zoom and the offset of the
// point drawn on the button's centre from the middle of the cell.
struct Showcase {
    // A pointer to a member of core::Assets keeps the table constexpr; the strip is looked up in
    // core::assets only when it is drawn.
    core::VariantStrip core::Assets::*strip;
    double zoom;
    int dx, dy;
};
constexpr Showcase showcases[avatar::pet_kind] = {
    {&core::Assets::hair, 1.3, 5, -10},     {&core::Assets::torso1, 4, 0, -3},
    {&core::Assets::torso2, 4, 0, -5},      {&core::Assets::arm, 4, 0, 6},
    {&core::Assets::leg, 4, 0, 6},          {&core::Assets::shoes, 5, 2, 3},
    {&core::Assets::gun, 4, 8, 3},          {&core::Assets::backpack, 4, -30, -3},
    {&core::Assets::glasses, 2.5, 60, 0},   {&core::Assets::hat, 1.6, -10, -25},
};

// Kinds 0..8 fill the grid a column at a time: kind 5 is column 1, row 2, at (768, yo + 444).
// Kinds 9 and 10 share the last row, so kind 10 sits at (768, yo + 494).
void button_centre(int kind, int* x, int* y) {
    const int yo = core::screen.y_offset;
    if (kind < 9) {
        *x = grid_x + grid_step_x * (kind / 3);
        *y = yo + grid_y + grid_step_y * (kind % 3);
    } else {
        *x = grid_x + grid_step_x * (kind - 9);
        *y = yo + last_row_y;
    }
}

// Grows from 0.05 to 0.25 over frames 1..21 through slide_real and holds 0.25 to frame 82. It then
// falls from 0.2 at frame 83 by about 0.0214 a frame, reaching about 0.071 at frame 89; frame 90
// gives 0.05.
double pulse(int counter) {
    if (counter <= grow_end) return slide_real(counter, 1, grow_end, pulse_small, pulse_full);
    if (counter <= hold_end) return pulse_full;
    if (counter < reveal_last) return pulse_shrunk - (counter - shrink_start) * pulse_shrink_step;
    return pulse_small;
}

void draw_place(int i) {
    const core::Assets& a = core::assets;
    const question_bank::State& b = question_bank::state;
    const int x0 = column_step * (i / places_per_column);
    const int y0 = core::screen.y_offset + row_step * (i % places_per_column);
    if (i < b.bank.set_count) {
        // A set label is the learner's own text: drawn as it is, never as a format.
        DrawStringToHandle(x0 + label_dx, y0 + label_y, b.bank.sets[i].set_label.c_str(), a.white, a.mincho_24);
        DrawGraph(x0 + buttons_dx, y0 + buttons_y, a.option_btn[loaded_frame], TRUE);
        const int weight = b.set_weight[i];
        // Measured in the same font and format, so the number centres on x0 + 175 whatever its
        // width.
        const int w = GetDrawFormatStringWidthToHandle(a.georgia_38, u"%d", weight);
        DrawFormatStringToHandle(x0 + weight_centre_dx - w / 2, y0 + weight_y, a.white, a.georgia_38, u"%d", weight);
    } else {
        DrawStringToHandle(x0 + label_dx, y0 + label_y, u"Ｎ／Ａ", a.grey, a.mincho_24);
        DrawGraph(x0 + buttons_dx, y0 + buttons_y, a.option_btn[free_frame], TRUE);
    }
}

void draw_costume(int kind, int variant, int x, int y, double p) {
    const Showcase& c = showcases[kind];
    if (variant < 0 || variant >= core::max_variants) return;
    const int picture = (core::assets.*c.strip)[variant];
    int w = 0;
    int h = 0;
    GetGraphSize(picture, &w, &h);
    // The pivot is the picture's middle shifted by dx, dy, so that point lands on the button
    // centre.
    DrawRotaGraph2(x, y, w / 2 + c.dx, h / 2 + c.dy, c.zoom * p, 0.0, picture, TRUE);
}

}  // namespace

void set_panel_lists() {
    const core::Assets& a = core::assets;
    const int yo = core::screen.y_offset;
    DrawGraph(board_x, yo + board_y, a.customize, TRUE);
    DrawStringToHandle(title_x, yo + title_y, u"OPTIONS", a.white, a.georgia_32);
    for (int i = 0; i < places; ++i) draw_place(i);
}

void set_panel_reveal() {
    quiz::State& q = quiz::state;
    const avatar::State& av = avatar::state;
    // Only a prize above 1000 waits here; otherwise the counter is left alone.
    if (av.last_prize <= prize_revealed) return;
    // A panel closing before the reveal has run its course still ends it.
    const bool closed = q.set_panel_closing && q.open_progress <= 1;
    // The counter stays still until the panel has opened to progress 9.
    if (!closed && q.open_progress < reveal_from) return;
    // Frame 90 is still drawn; the next frame forgets the prize and resets the counter for the
    // next one.
    if (closed || ++q.reveal_counter > reveal_last) {
        avatar::forget_prize();
        q.reveal_counter = 0;
        return;
    }
    const core::Assets& a = core::assets;
    const double p = pulse(q.reveal_counter);
    const int kind = av.prize_kind;
    // A kind equal to pet_kind takes the tier path below, so showcases is only indexed below
    // pet_kind.
    if (kind < 0 || kind > avatar::pet_kind) return;
    int x = 0;
    int y = 0;
    button_centre(kind, &x, &y);
    if (kind == avatar::pet_kind) {
        // For example, last_prize 1234 gives 234 / 100 = tier 2, drawn with presentmini[1].
        const int tier = av.last_prize % prize_revealed / tier_of_prize;
        if (tier >= 1 && tier <= avatar::shop_tiers)
            DrawRotaGraph2(x, y, capsule_centre, capsule_centre, capsule_zoom * p, 0.0, a.presentmini[tier - 1], TRUE);
        return;
    }
    // The back frame, the costume and then the front frame, so the costume sits inside the
    // capsule.
    DrawRotaGraph2(x, y, capsule_centre, capsule_centre, capsule_zoom * p, 0.0, a.presentmini[capsule_back], TRUE);
    draw_costume(kind, av.prize_variant, x, y, p);
    DrawRotaGraph2(x, y, capsule_centre, capsule_centre, capsule_zoom * p, 0.0, a.presentmini[capsule_front], TRUE);
}

}  // namespace quiz
