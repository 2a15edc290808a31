#include "slot/reels.h"

namespace slot {

namespace {

// Bottom has priority, then middle, then top.
constexpr int rows_by_priority[] = {3, 2, 1};

}  // namespace

int first_two_row_match() {
    for (int k : rows_by_priority)
        if (reel_symbol(0, k) == reel_symbol(1, k)) return k;
    return 0;
}

}  // namespace slot
