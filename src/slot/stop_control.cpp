#include <algorithm>

#include "core/scene_state.h"
#include "slot/reels.h"
#include "slot/slot_state.h"

namespace slot {

namespace {

constexpr int top_row = 1;
constexpr int middle_row = 2;
constexpr int bottom_row = 3;
constexpr int default_steps = 3;
constexpr int no_reach = 1;
constexpr int reach = 2;

// Sliding back n rows brings the cell n places further along the strip into
// row k; it fits when that cell holds the previous reel's symbol of row k.
bool slide_fits(int reel, int previous, int k, int n) {
    const int cell = (reel_cell(reel, k) + n) % slot::strip_length;
    return slot::state.reel_strip[reel][cell] == reel_symbol(previous, k);
}

}  // namespace

// Tries the middle row (2, 3, then 4 rows when the game's first answer was
// quick), then the top and the bottom row (2, then 3 rows). The third reel
// only aims at the row the first two already share.
void stop_control() {
    slot::State& m = slot::state;
    const int scene = core::scene_state.scene;
    if (scene < 1 || scene > slot::reel_count) return;  // no reel of a game just stopped
    const int reel = scene - 1;
    const int previous = std::max(scene - 2, 0);
    const int shared = scene < 3 ? -1 : first_two_row_match();
    struct Try {
        int row;
        int max_steps;
    };
    const Try tries[] = {{middle_row, m.slide4_allowed ? 4 : 3}, {top_row, 3}, {bottom_row, 3}};
    for (const Try& t : tries) {
        if (shared != -1 && shared != t.row) continue;
        for (int n = 2; n <= t.max_steps; ++n) {
            if (slide_fits(reel, previous, t.row, n)) {
                m.slide_steps = n;
                m.slide_row = t.row;
                if (reel == 1) m.reach_state = reach;
                return;
            }
        }
    }
    m.slide_steps = default_steps;
    m.slide_row = middle_row;
    if (reel == 1) m.reach_state = no_reach;
}

}  // namespace slot
