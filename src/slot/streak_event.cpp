#include "slot/reward_events.h"

void streak_event(int) {}
