#include "media/player.h"

void update_tracks() {}
