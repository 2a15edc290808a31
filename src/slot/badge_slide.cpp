/*
 * Eases a badge's offset 5 per frame between 0 and 28 and draws it. Starting from 28 with on set,
 * it reaches 0 in six frames: 23, 18, 13, 8, 3, 0.
 */
#include "slot/badge_slide.h"

#include "core/screen.h"
#include "slot/slot_state.h"
#include "kit/kit.h"
#include "core/stage_shake.h"

namespace slot {

namespace {

constexpr int raised = 28;
constexpr int step = 5;
constexpr int badge_x = 30;
constexpr double shake_follow = 1.35;  // the badges shake a little more than the cabinet

}  // namespace

void badge_slide(int& offset, bool on, int base, int picture) {
    offset = on ? (offset - step < 0 ? 0 : offset - step) : (offset + step > raised ? raised : offset + step);
    // The shake is scaled by 1.35 before doubling, so the badges move further than the cabinet.
    const int y = static_cast<int>(2 * (shake_follow * core::stage_shake.shake_y + base - offset));
    DrawGraph(badge_x, y + core::screen.y_offset, picture, TRUE);
}

}  // namespace slot
