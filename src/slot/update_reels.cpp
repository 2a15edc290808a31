/*
 * Moves and draws the three reels each frame. update_reels builds the strips once, then for each
 * reel move_reel adds its speed to the offset and steps reel_top one cell per 50 units while the
 * reel should spin. Once the scene has passed that reel, it stops at the next row boundary, and
 * after a quick answer stop_control picks its slide. draw_reel draws six cells at full size, or,
 * when reel_scale is 0, only the stopped reels' pay rows, small, at the right.
 */
#include "kit/kit.h"
#include "core/assets.h"
#include "core/screen.h"
#include "core/scene_state.h"
#include "slot/reels.h"
#include "slot/slot_state.h"
#include "core/stage_shake.h"

namespace slot {

namespace {

constexpr int top_speed = 25;
constexpr int row_units = 50;        // offset units per row; one unit is 2 pixels
constexpr int late_stop_frames = 35; // reel 2 spins 34 more frames after a skipped question
constexpr int middle_row = 2;
constexpr int first_reel_slide = 3;

bool reel_spinning(int r) {
    slot::State& m = slot::state;
    const int scene = core::scene_state.scene;
    // Reels 0 and 1, and reel 2 before scene 3, spin while the scene is at most their index: at
    // scene 1, reel 0 stops and reels 1 and 2 spin.
    if (r < slot::reel_count - 1 || scene < 3) return scene < r + 1;
    if (m.late_stop && ++m.late_stop_frames < late_stop_frames) return true;
    m.late_stop = 0;
    m.late_stop_frames = 0;
    return false;
}

void spin_step(int r) {
    int& top = slot::state.reel_top[r];
    top = top == 0 ? slot::strip_length - 1 : top - 1;
}

// The reel has run on to the next row boundary: it stands, and a quick
// answer decides where it slides.
void stop_reel(int r) {
    slot::State& m = slot::state;
    if (m.assist < 1) PlaySoundMem(core::assets.relstp_wav, DX_PLAYTYPE_BACK, TRUE);
    m.reel_offset[r] = 0;
    m.reel_speed[r] = 0;
    spin_step(r);
    // With settled_guard at 0, stop_control chooses the slide; on scene 1 (reel 0) its choice is
    // replaced by a fixed three-row slide to the middle row.
    if (m.assist >= 1 && m.settled_guard == 0) {
        stop_control();
        if (core::scene_state.scene == 1) {
            m.slide_steps = first_reel_slide;
            m.slide_row = middle_row;
        }
    }
}

void move_reel(int r) {
    slot::State& m = slot::state;
    const bool spinning = reel_spinning(r);
    int& speed = m.reel_speed[r];
    int& offset = m.reel_offset[r];
    if (spinning && speed > 0 && speed < top_speed) ++speed;
    if (speed > 0) offset += speed;
    // Example: offset 40 at speed 25 becomes 65; a spinning reel drops to 15 and steps one cell,
    // while a stopping reel resets to 0.
    if (offset >= row_units) {
        if (spinning) {
            offset -= row_units;
            spin_step(r);
        } else {
            stop_reel(r);
        }
    }
}

// Rows 0..3 and the partly visible -1 and 4, each cell centred on its base.
constexpr int normal_rows[] = {0, 1, 2, 3, -1, 4};
constexpr int normal_bases[] = {76, 174, 274, 374, -26, 474};
constexpr int small_bases[] = {74, 104, 134};  // pay rows 1..3
constexpr double small_scale = 0.2;

void draw_cell(int r, int k, int x, int y, double scale) {
    const int handle = core::assets.reel01[r][reel_symbol(r, k)];
    DrawRotaGraph2(x, y, 98, 50, scale, 0.0, handle, TRUE, FALSE);
}

void draw_reel(int r) {
    const slot::State& m = slot::state;
    const bool stopped = r < core::scene_state.scene;
    const int lift = 2 * m.reel_offset[r] + 4 * core::stage_shake.shake_y;
    if (m.reel_scale > 0) {
        const int x = 240 + 240 * r + 2 * core::stage_shake.shake_x;
        const int y = core::screen.y_offset + m.reel_area_offset + lift;
        for (int i = 0; i < 6; ++i) draw_cell(r, normal_rows[i], x, y + normal_bases[i], m.reel_scale);
    } else if (stopped) {
        const int latest = core::scene_state.scene < 3 ? core::scene_state.scene : 3;
        // latest caps at 3, so the small reels take columns 40*(22 + r - latest): with latest 2,
        // reel 0 sits at 800 and reel 1 at 840.
        const int x = 40 * (22 + r - latest) + 2 * core::stage_shake.shake_x;
        const int y = core::screen.y_offset + m.reel_area_offset / 3 + lift;
        for (int k = 1; k <= slot::pay_rows; ++k) draw_cell(r, k, x, y + small_bases[k - 1], small_scale);
    }
}

}  // namespace

void update_reels() {
    slot::State& m = slot::state;
    if (!m.strips_built) {
        for (int r = 0; r < slot::reel_count; ++r) build_strip(r);
        m.strips_built = 1;
    }
    for (int r = 0; r < slot::reel_count; ++r) {
        move_reel(r);
        draw_reel(r);
    }
}

}  // namespace slot
