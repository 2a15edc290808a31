#include "slot/reward_events.h"

void tip_card() {}
