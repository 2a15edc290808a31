// The two bouncing-coin effects: the burst of bonus coins after a special
// shot, and the celebration bounce after a won game.
#pragma once

namespace avatar {

// One frame of the celebration: mode 1 starts it after a paid win (coins:
// the pay-out), 2 runs it twice as fast (the next game's questions), 0 lets
// a running one go on and otherwise keeps it idle.
void update_celebration(int mode, int coins);
// Drops n bonus coins from the top of the stage, each in a free slot.
void spawn_coin_burst(int n);
// One frame of the bonus coins (drawn by the HUD).
void update_coin_burst();

}  // namespace avatar
