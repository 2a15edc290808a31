/*
 * Returns step 0 for every argument, whatever is asked.
 */
#include "media/player.h"

int movie_volume_step(int) { return 0; }
