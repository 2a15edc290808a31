#include "media/player.h"

void player_control(int, int) {}
