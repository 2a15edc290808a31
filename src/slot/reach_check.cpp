#include "slot/reels.h"

int reach_check() {
    return 2;
}
