// While the avatar sings, the pitch strip shows its bar and the knob at the
// height the learner clicked.
#include <algorithm>

#include "avatar/avatar_state.h"
#include "kit/kit.h"
#include "quiz/hub_pieces.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"
#include "core/motion.h"
#include "core/screen.h"
#include "core/frame_input.h"

namespace quiz {

namespace {

constexpr int timer_cap = 26;
constexpr int fade_step = 2;
constexpr int knob_set_on = 2;  // the song's second frame
constexpr int knob_range = 160;
constexpr int strip_x = 32;
constexpr int bar_y = 449;
constexpr int bar_cx = 10, bar_cy = 95;
constexpr int knob_top = 369;
constexpr int knob_c = 17;

}  // namespace

void pitch_indicator() {
    quiz::State& q = quiz::state;
    const int n = avatar::state.sing_timer;
    int& t = q.pitch_knob_timer;
    if (n <= 0 && t <= 0) return;
    t = std::min(n > 0 ? t + 1 : t - fade_step, timer_cap);
    if (n == knob_set_on) q.pitch_knob = std::clamp(core::frame_input.pitch_pos, 0, knob_range);
    if (t <= 0) return;
    const int yo = core::screen.y_offset;
    DrawRotaGraph2(strip_x, yo + bar_y, bar_cx, bar_cy, 1.0, 0.0, core::assets.singingbar, TRUE);
    DrawRotaGraph2(strip_x, yo + knob_top + q.pitch_knob, knob_c, knob_c, slide_real(t, 1, 16, 0.2, 1.0), 0.0,
                   core::assets.vlmemb, TRUE);
}

}  // namespace quiz
