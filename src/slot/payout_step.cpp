#include "slot/payout.h"

void payout_step(int) {}
