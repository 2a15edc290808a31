#include "slot/coins.h"

#include "core/slot_state.h"

namespace slot {

void spend_coins(int price) { state.coins -= price; }

void add_bonus_coins(int count) {
    state.coins += count;
    state.net_coins += count;
}

void add_coins(int count) { state.coins += count; }

}  // namespace slot
