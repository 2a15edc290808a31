// The two bouncing-coin effects: the burst of bonus coins after a special
// shot, and the celebration bounce after a won game.
#pragma once

namespace avatar {

// What a frame of the celebration is asked to do: start it after a paid win,
// run it twice as fast (the next game's questions), or let a running one go
// on and otherwise keep it idle.
enum class Celebration { carry_on = 0, start = 1, double_speed = 2 };

// One frame of the celebration; coins: the pay-out when it starts.
void update_celebration(Celebration mode, int coins);
// Drops n bonus coins from the top of the stage, each in a free slot.
void spawn_coin_burst(int n);
// One frame of the bonus coins (drawn by the HUD).
void update_coin_burst();

}  // namespace avatar
