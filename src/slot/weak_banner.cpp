#include "slot/reward_events.h"

void weak_banner() {}
