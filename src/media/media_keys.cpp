#include "media/player.h"

void media_keys() {}
