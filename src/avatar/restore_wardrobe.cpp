// The avatar's part of the main save file, handed back at start-up, and made
// to fit the pictures that loaded.
#include "avatar/avatar.h"
#include "core/assets.h"
#include "avatar/avatar_state.h"

namespace avatar {

void restore_wardrobe_kind(int kind, const OwnedPlaces& owned, int worn) {
    avatar::State& a = avatar::state;
    a.owned[kind] = owned;
    a.owned[kind][0] = 1;
    a.worn[kind] = worn;
}

void restore_tip_index(int index) { avatar::state.tip_index = index; }

void fit_wardrobe_to_assets() {
    const core::Assets& art = core::assets;
    avatar::State& a = avatar::state;
    for (int kind = 0; kind < costume_kinds; ++kind)
        if (a.worn[kind] >= art.part_count[kind]) a.worn[kind] = 0;
    if (a.tip_index > art.tip_count) a.tip_index = 0;
}

}  // namespace avatar
