/*
 * Stores the chosen reel scale in slot::state, and nothing more.
 */
#include "slot/slot_state.h"
#include "slot/reels.h"

namespace slot {

void set_reel_scale(double scale) { slot::state.reel_scale = scale; }

}  // namespace slot
