// What the avatar, below the slot, sees of it: the cues of each frame, and
// the assist handed back once the shot it started has ended.
#pragma once

#include "avatar/avatar.h"

namespace slot {

avatar::SlotCues avatar_cues();

// The avatar's shot has ended: the quick answer's assist is spent.
void spend_assist();

}  // namespace slot
