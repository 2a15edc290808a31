#include "slot/reward_events.h"

void answer_timer(int) {}
