#include "slot/reward_events.h"

void sing() {}
