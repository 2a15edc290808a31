#include "slot/payout.h"

void payout_amount() {}
