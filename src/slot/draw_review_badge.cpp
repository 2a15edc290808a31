#include "slot/reward_events.h"

void draw_review_badge() {}
