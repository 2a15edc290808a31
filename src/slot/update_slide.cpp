#include "slot/reels.h"

void update_slide(int, int) {}
