/*
 * Defines a global look_up_effect_volume that does nothing when called.
 */
#include "options/options_screen.h"

void look_up_effect_volume() {}
