#include "slot/coins.h"

#include "core/slot_state.h"

namespace slot {

void spend_coins(int price) { state.coins -= price; }

void add_bonus_coins(int count) {
    state.coins += count;
    state.net_coins += count;
}

void add_coins(int count) { state.coins += count; }

void restore_coins(int coins) { state.coins = coins; }

void restore_best_coins(int best) { state.best_coins = best; }

}  // namespace slot
