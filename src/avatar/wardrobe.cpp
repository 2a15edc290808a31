#include "avatar/wardrobe.h"

#include "avatar/avatar_state.h"

namespace {

// One more than the handle places of a kind: enough to pass every variant.
constexpr int search_steps = core::max_variants + 1;

}  // namespace

// The index wraps once it reaches or passes the strip, so a missing strip or
// a worn value beyond it (as a save file may hold) goes back to variant 0
// and never reads past the owned table.
void next_owned_variant(int kind) {
    if (kind < 0 || kind >= avatar::kind_count) return;
    avatar::State& a = avatar::state;
    int& worn = a.worn[kind];
    const int start = worn;
    const int count = core::assets.part_count[kind];
    int index = worn;
    for (int step = 0; step < search_steps; ++step) {
        index = index < 0 || index + 1 >= count ? 0 : index + 1;
        worn = index;
        if (a.owned[kind][index]) return;
    }
    worn = start;
}

int worn_cell(const core::VariantStrip& strip, int kind) {
    const int v = avatar::state.worn[kind];
    return v >= 0 && v < core::assets.part_count[kind] ? strip[v] : -1;
}
