#include "kit/kit.h"
#include "slot/reels.h"
#include "slot/slot_state.h"

namespace slot {

namespace {

// One each of the rare 0..2, two each of 3..6, three each of 7 and 8, four 9s.
constexpr int strip_symbols[slot::strip_length] = {0, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6,
                                                   7, 7, 7, 8, 8, 8, 9, 9, 9, 9};
constexpr int shuffle_swaps = 210;

}  // namespace

void build_strip(int reel) {
    int* strip = slot::state.reel_strip[reel];
    for (int i = 0; i < slot::strip_length; ++i) strip[i] = strip_symbols[i];
    for (int n = 0; n < shuffle_swaps; ++n) {
        const int i = GetRand(slot::strip_length - 1);
        const int j = GetRand(slot::strip_length - 1);
        if (i != j) {
            const int t = strip[i];
            strip[i] = strip[j];
            strip[j] = t;
        }
    }
}

}  // namespace slot
