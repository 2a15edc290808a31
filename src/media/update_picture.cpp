#include "media/player.h"

void update_picture(int) {}
