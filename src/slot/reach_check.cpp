/*
 * In scene 2, reports whether a row of the first two reels matches, but waits while reel 1 is
 * offset or an assist is set.
 */
#include "core/scene_state.h"
#include "slot/reels.h"
#include "slot/slot_state.h"

namespace slot {

int reach_check() {
    const slot::State& m = slot::state;
    if (core::scene_state.scene != 2) return 2;
    if (m.reel_offset[1] != 0 || m.assist != 0) return 0;
    for (int k = 1; k <= slot::pay_rows; ++k)
        if (reel_symbol(0, k) == reel_symbol(1, k)) return 2;
    return 1;
}

}  // namespace slot
