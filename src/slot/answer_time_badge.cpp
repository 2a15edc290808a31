#include "slot/reward_events.h"

void answer_time_badge() {}
