#include "media/player.h"

int track_step(int) { return 0; }
