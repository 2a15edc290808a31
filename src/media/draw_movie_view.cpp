#include "media/player.h"

void draw_movie_view(int) {}
