#include "media/player.h"

void draw_failure_banner() {}
