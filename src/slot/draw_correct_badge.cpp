// The badge of a right answer drops in beside the reels; it rises back under
// the cabinet after a wrong one.
#include "core/assets.h"
#include "slot/slot_state.h"
#include "slot/badge_slide.h"
#include "slot/reward_events.h"

namespace slot {

namespace {

constexpr int base_y = 92;

}  // namespace

void draw_correct_badge() {
    slot::State& m = slot::state;
    badge_slide(m.correct_badge_offset, m.correct_badge == 1, base_y, core::assets.correct01);
}

}  // namespace slot
