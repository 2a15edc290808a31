/*
 * A global-scope draw_time_line whose empty body draws nothing for any y.
 */
#include "media/player.h"

void draw_time_line(int) {}
