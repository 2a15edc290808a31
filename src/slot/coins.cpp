/*
 * Thin setters and one getter over slot::state's coin fields, so other screens change the balance
 * through these calls.
 */
#include "slot/coins.h"

#include "slot/slot_state.h"

namespace slot {

namespace {

constexpr int win_score = 10;  // a score above 9: a line won

}  // namespace

quiz::CoinFigures coin_figures() {
    // Reach rows add at most 3 to the score, so only a judged three-symbol row reaches 10.
    return {.coins = state.coins, .payout = state.payout, .won = state.score >= win_score ? 1 : 0};
}

void spend_coins(int price) { state.coins -= price; }

void add_bonus_coins(int count) {
    state.coins += count;
    state.net_coins += count;
}

void add_coins(int count) { state.coins += count; }

void restore_coins(int coins) { state.coins = coins; }

void restore_best_coins(int best) { state.best_coins = best; }

}  // namespace slot
