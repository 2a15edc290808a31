// The state steps of the stage avatar and the counter patterns they share.
// Each step writes the pose for its state on top of the origin that
// update_avatar gave it; each returns 1 on the frame its action ends.
#pragma once

#include "avatar/avatar.h"

namespace avatar {

int step_idle();
int step_stroll();
int step_cheer();
int step_knock_back();
int step_shot(const SlotCues& cues);
int step_tip_card();

// Lift: the phase rises by `step` to `top`, holds `hold` frames showing
// `face`, then falls by 1 per frame to 0.
void lift(int top, int step, int hold, int face);
// True on the first returning frame with the phase back at 0: the action
// ends, its counters return to 0 and correct_cheer is cleared.
bool lift_ended();
// Plays a sound effect once, from the top.
void play_effect(int handle);

}  // namespace avatar
