#include "media/player.h"

void create_player() {}
