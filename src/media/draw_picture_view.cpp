#include "media/player.h"

void draw_picture_view() {}
