#include "slot/hud.h"

void draw_hud(int) {}
