// The options screen (menu screen 44) and the effect volume.
#pragma once

// One frame; 1 once closed.
int options_screen();
// effect_volume from the table entry of effect_volume_level.
void look_up_effect_volume();
// The hit regions of the options screen.
void options_regions();
