// The coin balance belongs to the slot; every other screen changes it
// through these.
#pragma once

#include "quiz/hub_pieces.h"

namespace slot {

// The balance, this game's pay-out and whether a line won, for the coin and
// pay-out panels.
quiz::CoinFigures coin_figures();

// The shop's price of a capsule.
void spend_coins(int price);

// Coins the avatar's special move throws out: they count toward the net
// coins of the run as well.
void add_bonus_coins(int count);

// The start-up bonus of system/sys.txt.
void add_coins(int count);

// The balance and the best balance as the main save file kept them.
void restore_coins(int coins);
void restore_best_coins(int best);

}  // namespace slot
