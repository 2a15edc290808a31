#include "slot/payout.h"
#include "slot/slot_state.h"

namespace slot {

namespace {

// Coins of one winning row by its line value 0..10.
constexpr int row_coins[] = {0, 5, 10, 15, 20, 25, 30, 30, 40, 50, 100};
constexpr int full_power = 4;
constexpr int full_power_multiplier = 5;  // no counted wrong answer in this game

}  // namespace

void payout_amount() {
    slot::State& m = slot::state;
    int sum = 0;
    for (int v : m.line_value)
        if (v >= 0 && v <= 10) sum += row_coins[v];
    m.payout = sum * (m.power == full_power ? full_power_multiplier : m.power);
}

}  // namespace slot
