// The options screen (menu screen 44), its value lists and the effect volume.
#pragma once

#include "options/option_lists.h"

namespace options {

// One frame; 1 once closed.
int options_screen();
// The hit regions of the options screen.
void options_regions();

// effect_volume from the table entry of effect_volume_level.
void look_up_effect_volume();
// direction 0 lowers the effect-volume level by one (not below 0), 1 raises
// it (not above 10); the new volume goes to every sound effect.
void volume_step(int direction);

// The previous (direction 0) or next (1) value of `list`; a value not in the
// list stays, 0 is the value before the first entry and the last non-zero
// entry is the top.
int step_in_list(int value, int direction, const StepList& list);
double step_in_real_list(double value, int direction, const RealStepList& list);

}  // namespace options
