/*
 * Copies the slot fields the avatar reads into a SlotCues each frame. It clears the assist once
 * the avatar reports that its shot has ended.
 */
#include "slot/avatar_cues.h"

#include "slot/slot_state.h"

namespace slot {

avatar::SlotCues avatar_cues() {
    return {.miss_shake_counter = state.miss_shake_counter,
            .assist = state.assist,
            .score = state.score,
            .slide4_allowed = state.slide4_allowed,
            .reel_scale = state.reel_scale,
            .slide_row = state.slide_row,
            .slide_reel = state.slide_reel};
}

void spend_assist() { state.assist = 0; }

}  // namespace slot
