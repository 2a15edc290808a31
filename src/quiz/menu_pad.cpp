// The hub's menu pad slides down from the top; a capsule bought in the shop
// pops up at its top-left corner the next time it is fully in.
#include "avatar/avatar_state.h"
#include "kit/kit.h"
#include "quiz/hub_pieces.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"
#include "core/motion.h"
#include "core/frame_input.h"
#include "core/stage_shake.h"
#include "avatar/shop.h"

namespace quiz {

namespace {

constexpr int pad_in_frames = 16;
constexpr int pad_travel = 355;
constexpr int pad_x = -5;
constexpr int pad_top = -375;
// Sliding out, the pad stays down until 16 and leaves evenly from 15 to 7.
constexpr int out_even_from = 7;
constexpr int out_even_base = 6;
constexpr double out_step = 35.5;

constexpr int popup_last_frame = 90;
constexpr int popup_grow_end = 21;
constexpr int popup_hold_end = 82;
constexpr int popup_shrink_start = 83;
constexpr double popup_small = 0.05;
constexpr double popup_full = 0.25;
constexpr double popup_shrunk = 0.2;
constexpr double popup_shrink_step = 0.0214286;
constexpr int popup_x = 31;
constexpr int popup_top = -196;  // below the pad's offset
constexpr int popup_centre = 45;
constexpr int popup_zoom = 4;
constexpr int prize_revealed = 1000;  // added once the pop-up has run
constexpr int tier_of_prize = 100;
constexpr int max_tier = 4;

int pad_offset(int dir, int slide) {
    if (dir == pad::in) return slide_int(slide, 0, pad_in_frames, 0, pad_travel);
    if (slide >= pad_in_frames) return pad_travel;
    if (slide >= out_even_from) return static_cast<int>((slide - out_even_base) * out_step);
    return 0;
}

double popup_scale(int counter) {
    if (counter <= popup_grow_end) return slide_real(counter, 1, popup_grow_end, popup_small, popup_full);
    if (counter <= popup_hold_end) return popup_full;
    if (counter < popup_last_frame) return popup_shrunk - (counter - popup_shrink_start) * popup_shrink_step;
    return popup_small;
}

void end_popup() {
    avatar::prize_popped_up();
    quiz::state.pad_popup_counter = 0;
}

// The capsule of the last prize's tier, growing and shrinking again.
void capsule_popup(int dir, int c) {
    quiz::State& q = quiz::state;
    const avatar::State& a = avatar::state;
    const bool waiting = a.last_prize >= 1 && a.last_prize < prize_revealed;
    if (q.hub_slide != pad_in_frames || !waiting) {
        if (dir == 0 && q.pad_popup_counter > 0) end_popup();
        return;
    }
    if (++q.pad_popup_counter > popup_last_frame) {
        end_popup();
        return;
    }
    const int tier = a.last_prize / tier_of_prize;
    if (tier < 1 || tier > max_tier) return;
    DrawRotaGraph2(popup_x, 2 * core::stage_shake.flash_offset + c + popup_top, popup_centre, popup_centre,
                   popup_zoom * popup_scale(q.pad_popup_counter), 0.0, core::assets.presentmini[tier - 1], TRUE);
}

}  // namespace

void menu_pad(int dir) {
    quiz::State& q = quiz::state;
    if (dir == 1) {
        if (q.hub_slide < pad_in_frames) ++q.hub_slide;
        if (q.hub_slide < pad_in_frames) core::block_input();
    } else {
        if (q.hub_slide > 0) --q.hub_slide;
        if (q.hub_slide > 0) core::block_input();
    }
    if (q.hub_slide == 0) return;
    const int c = pad_offset(dir, q.hub_slide);
    DrawGraph(pad_x, 2 * core::stage_shake.flash_offset + c + pad_top, core::assets.menupad01, TRUE);
    capsule_popup(dir, c);
}

}  // namespace quiz
