/*
 * A global-scope draw_title_line whose empty body draws nothing for any font.
 */
#include "media/player.h"

void draw_title_line(int, int) {}
