// The special move's flash: after a short delay a burst picture sweeps over
// the reel being slid while the cabinet shakes and the black mat flashes.
#include <cmath>

#include "avatar/avatar.h"
#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "core/screen.h"
#include "kit/kit.h"
#include "core/stage_shake.h"

namespace avatar {

namespace {

constexpr int delay_max = 30;
constexpr int delay_frames = 4;  // the timer starts once the delay passes this
constexpr int timer_end = 19;

// Black-mat flash index by timer.
int mat_flash(int timer) {
    if (timer <= 0) return 0;
    if (timer <= 2) return timer;
    if (timer <= 4) return 3;
    if (timer <= 6) return 2;
    if (timer <= 8) return 1;
    return 0;
}

// How far the picture has slid: -5 before, then up to 8.
int slide(int timer) {
    if (timer <= 0) return -5;
    if (timer >= 9) return 8;
    return static_cast<int>(std::trunc(timer * 13.0 / 9.0 - 5));
}

constexpr int lane_shift[] = {-47, 0, 47};  // slide_row 1, 2, 3

// Picture frame by timer: 2..4, 5..7, 8..10; -1 none.
int picture_frame(int timer) { return timer >= 2 && timer <= 10 ? (timer - 2) / 3 : -1; }

struct Shake {
    int last;  // timers up to this one
    int x, y, flash;
};
constexpr Shake shakes[] = {
    {5, 4, -10, 0}, {7, 5, -15, 0}, {9, 2, -12, 0}, {11, 0, -6, 2}, {13, 2, -2, 3},
    {15, 1, 1, 4},  {17, 0, 0, 3},  {18, 0, 0, 1},  {19, 0, 0, 0},
};
constexpr int shake_first = 4;

void draw_picture(int frame, int k, const SlotCues& m) {
    const int yo = core::screen.y_offset;
    const int handle = core::assets.hissatupika[frame];
    if (m.reel_scale > 0) {
        const int lane = m.slide_row >= 1 && m.slide_row <= 3 ? lane_shift[m.slide_row - 1] : 0;
        const int x = 2 * (111 * m.slide_reel + k);
        DrawExtendGraph(x - 222, yo + 2 * lane, x + 738, yo + 544 + 2 * lane, handle, TRUE);
    } else {
        DrawExtendGraph(2 * k + 590, yo - 30, 2 * k + 1070, yo + 242, handle, TRUE);
    }
}

}  // namespace

void draw_special_flash(const SlotCues& cues) {
    avatar::State& a = avatar::state;
    if (++a.special_delay > delay_max) a.special_delay = delay_max;
    if (a.special_delay > delay_frames) ++a.special_timer;
    const int timer = a.special_timer;
    if (timer < timer_end) {
        a.black_mat_flash_index = mat_flash(timer);
    } else {
        a.special_timer = timer_end;
        a.special_delay = 0;
        a.black_mat_flash_index = 0;
    }
    const int frame = picture_frame(a.special_timer);
    if (frame >= 0) draw_picture(frame, slide(a.special_timer), cues);
    if (a.special_timer < shake_first) return;
    for (const Shake& s : shakes) {
        if (a.special_timer <= s.last) {
            core::shake_stage(s.x, s.y, s.flash);
            return;
        }
    }
}

}  // namespace avatar
