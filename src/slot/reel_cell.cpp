#include "slot/reels.h"
#include "slot/slot_state.h"

namespace slot {

// Row -1 of a reel standing at cell 0 is the strip's last cell, never one
// before the strip.
int reel_cell(int reel, int k) {
    constexpr int n = slot::strip_length;
    return ((slot::state.reel_top[reel] + k) % n + n) % n;
}

int reel_symbol(int reel, int k) { return slot::state.reel_strip[reel][reel_cell(reel, k)]; }

}  // namespace slot
