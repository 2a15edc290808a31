#include "kit/kit.h"
#include "core/assets.h"
#include "core/screen.h"
#include "slot/reels.h"
#include "slot/slot_state.h"
#include "avatar/avatar.h"

namespace slot {

namespace {

constexpr int idle_frame = -2;
constexpr int last_frame = 22;
constexpr int hit_frame = 3;
constexpr int first_flash_frame = 1;
constexpr int last_flash_frame = 14;

// What a frame of the slide does to the reel's offset: `up` takes one
// slide-back step first; `end` lands the reel on its row.
struct SlideKey {
    enum Kind { none, set, up, end } kind = none;
    int offset = 0;
};
constexpr SlideKey set(int n) { return {SlideKey::set, n}; }
constexpr SlideKey up(int n) { return {SlideKey::up, n}; }
constexpr SlideKey end{SlideKey::end, 0};
constexpr SlideKey none{};

// The offset pushes the reel down 2 px per unit, so the cells glide up and
// settle on the row. Rows are frames 7..21, columns 2, 3 and 4 steps.
constexpr int schedule_first = 7;
constexpr SlideKey slide_schedule[][3] = {
    /*  7 */ {up(35), up(30), up(30)},
    /*  8 */ {set(25), set(15), set(15)},
    /*  9 */ {set(10), up(49), up(49)},
    /* 10 */ {up(45), set(35), set(30)},
    /* 11 */ {set(30), set(10), set(10)},
    /* 12 */ {set(20), up(45), up(45)},
    /* 13 */ {set(13), set(30), set(25)},
    /* 14 */ {set(7), set(20), set(10)},
    /* 15 */ {set(2), set(13), up(45)},
    /* 16 */ {end, set(7), set(30)},
    /* 17 */ {none, set(2), set(20)},
    /* 18 */ {none, end, set(13)},
    /* 19 */ {none, none, set(7)},
    /* 20 */ {none, none, set(2)},
    /* 21 */ {none, none, end},
};
constexpr int schedule_rows = sizeof slide_schedule / sizeof slide_schedule[0];

void apply_schedule(int frame) {
    slot::State& m = slot::state;
    const int row = frame - schedule_first;
    if (row < 0 || row >= schedule_rows || m.slide_steps < 2 || m.slide_steps > 4) return;
    const SlideKey key = slide_schedule[row][m.slide_steps - 2];
    const int r = m.slide_reel;
    switch (key.kind) {
    case SlideKey::none: return;
    case SlideKey::up:
        m.reel_top[r] = (m.reel_top[r] + 1) % slot::strip_length;
        m.reel_offset[r] = key.offset;
        return;
    case SlideKey::set: m.reel_offset[r] = key.offset; return;
    case SlideKey::end:
        m.reel_offset[r] = 0;
        m.slide_busy = 0;
        return;
    }
}

constexpr int row_shift[] = {-52, 0, 52};  // slide_row 1, 2, 3

void draw_hit_flash(int frame) {
    const slot::State& m = slot::state;
    const int y_offset = core::screen.y_offset;
    const int handle = core::assets.hit002x7[(frame - 1) / 2];
    if (m.reel_scale > 0) {
        const int shift = row_shift[m.slide_row - 1];
        DrawRotaGraph2(240 * m.slide_reel + 52, y_offset + 2 * shift + 70, 0, 0, 2.0, 0.0, handle, TRUE, TRUE);
    } else {
        DrawRotaGraph2(840, y_offset + 105, 94, 104, 2.0, 0.0, handle, TRUE, TRUE);
    }
}

}  // namespace

// A slide starts only for a reel of the game (the hub and the first
// question pass reels outside 0..2); one already running always finishes.
void update_slide(int reel, int assist) {
    slot::State& m = slot::state;
    if (assist == 1 && !m.slide_active && reel >= 0 && reel < slot::reel_count) {
        m.slide_active = 1;
        m.slide_reel = reel;
    }
    if (assist == 0 && m.slide_frame >= last_frame) {
        m.slide_active = 0;
        m.slide_frame = idle_frame;
        return;
    }
    if (!m.slide_active) return;
    if (m.slide_frame == idle_frame) m.slide_busy = 1;
    if (m.slide_frame < last_frame) ++m.slide_frame;
    if (m.slide_frame == hit_frame) avatar::reach_hit_moment();
    apply_schedule(m.slide_frame);
    if (m.slide_frame >= first_flash_frame && m.slide_frame <= last_flash_frame) draw_hit_flash(m.slide_frame);
}

}  // namespace slot
