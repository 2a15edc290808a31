#include "slot/reward_events.h"

void draw_correct_badge() {}
