// The arc shared by the bouncing coins, avatar and pet: height is the sine
// of the arc's phase, and on its first arc a body enters at the top and
// falls. The landing sound and the small landing shake are shared too.
#pragma once

#include "avatar/avatar_state.h"

namespace avatar {

// One frame of the arc for a body with t > 0 and bounces left; k scales the
// arc's length to its amplitude.
void follow_arc(avatar::BouncingBody& b, double k);
// True once the body has fallen through the ground while it may still land.
bool landing(const avatar::BouncingBody& b);

// Plays the landing sound when `gate` holds a request (100), then clears
// it; a request starts the landing shake (restart: even while it runs).
// The shake drops the stage 1 then 2 pixels, then puts it back.
void landing_sound_and_shake(int& gate, int& shake, bool restart);
constexpr int sound_requested = 100;
constexpr int sound_gate_max = 5;

}  // namespace avatar
