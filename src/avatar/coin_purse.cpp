/*
 * Keeps the one purse the slot hands in; coin_purse returns it by reference.
 */
#include "avatar/avatar.h"

namespace avatar {

namespace {
CoinPurse purse;
}  // namespace

void set_coin_purse(CoinPurse p) { purse = p; }

const CoinPurse& coin_purse() { return purse; }

}  // namespace avatar
