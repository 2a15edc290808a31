#include "slot/reels.h"

void judge_lines(int) {}
