#include "slot/reward_events.h"

void miss_gag(int) {}
