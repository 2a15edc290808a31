#include "slot/hud.h"

void draw_back_panel() {}
