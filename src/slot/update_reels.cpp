#include "slot/reels.h"

void update_reels() {}
