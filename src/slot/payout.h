// Coins, lever and pay-out.
#pragma once

namespace slot {

// A game starts from the hub: 5 coins in, full power, the first question scene.
void start_game();
// payout = the winning rows' coins times the power multiplier.
void payout_amount();
// mode 1 advances the pay-out by a frame, 0 resets it.
void payout_step(int mode);
// One frame of a won game's pay-out: its amount, a step of the count, and
// the game marked paid.
void pay_win();
// The coin slot, and in the hub the free coins that refill the balance to 5.
void top_up(int in_hub);
// The lever: pulled once when a game starts (active), at rest otherwise.
void lever(int active);

}  // namespace slot
