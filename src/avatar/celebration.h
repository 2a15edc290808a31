// Coin burst and celebration bounce.
#pragma once

// One frame of the celebration (mode 2 question scenes, 1 a paid game, 0 idle).
void update_celebration(int mode, int coins);
// One frame of the avatar's flying coins (drawn by the HUD).
void update_coin_burst();
