#include "slot/reward_events.h"

void review_banner() {}
