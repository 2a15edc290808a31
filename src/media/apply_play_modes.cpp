/*
 * A global-scope apply_play_modes whose empty body changes no state.
 */
#include "media/media_library.h"

void apply_play_modes() {}
