// After a right answer the answer time slides out from the right edge under
// the coin panel ("1.3 s"), stays for a while and slides back.
#include "core/assets.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/screen.h"
#include "slot/slot_state.h"
#include "kit/kit.h"
#include "slot/reward_events.h"
#include "core/stage_shake.h"

namespace slot {

namespace {

constexpr int width_max = 170;
constexpr int width_step = 20;
constexpr int stay_frames = 55;
constexpr int text_margin = 40;   // the plate is at most this much wider than half the text

void start_badge() {
    slot::State& m = slot::state;
    const int ms = quiz::state.answer_time;
    m.time_badge_shown = 1;
    m.time_badge_counter = 0;
    m.time_badge_width = 0;
    m.time_seconds = ms / 1000;
    m.time_tenths = ms % 1000 / 100;
    // With the review threshold off (0) no time counts as slow.
    const int threshold = question_bank::state.review_threshold;
    m.time_slow = threshold > 0 && ms >= threshold ? 1 : 0;
    m.time_half_width =
        GetDrawFormatStringWidthToHandle(core::assets.georgia_40, u"%d.%d", m.time_seconds, m.time_tenths) / 2;
}

void draw_badge() {
    const slot::State& m = slot::state;
    const core::Assets& a = core::assets;
    const int yo = core::screen.y_offset;
    const int f = core::stage_shake.flash_offset;
    const int h = m.time_half_width;
    const int w = m.time_badge_width;
    const int d = w < h + text_margin ? w : h + text_margin;
    DrawGraph(2 * ((d - 240) / 18 - d) + 960, 2 * ((151 - f) / 18 + f) + 242 + yo, a.soukouaS, TRUE);
    DrawGraph(2 * (480 - d), 2 * f + 242 + yo, a.soukoua, TRUE);
    DrawFormatStringToHandle(2 * (494 - d), 2 * f + 256 + yo, m.time_slow ? a.badge_blue : a.badge_white,
                             a.georgia_40, u"%d.%d", m.time_seconds, m.time_tenths);
    DrawGraph(2 * (h - d) + 994, 2 * f + 262 + yo, a.byouG, TRUE);
}

}  // namespace

void answer_time_badge() {
    slot::State& m = slot::state;
    if (m.time_badge) start_badge();
    if (!m.time_badge_shown) return;
    if (m.time_badge_counter < stay_frames) {
        ++m.time_badge_counter;
        m.time_badge_width = m.time_badge_width + width_step > width_max ? width_max : m.time_badge_width + width_step;
    } else {
        m.time_badge_width = m.time_badge_width > width_step ? m.time_badge_width - width_step : 0;
        if (m.time_badge_width == 0) m.time_badge_shown = 0;
    }
    if (m.time_badge_width > 0) draw_badge();
}

}  // namespace slot
