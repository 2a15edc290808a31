/*
 * Resets to 0 a worn part index at or past its kind's part count, and a tip index above the tip
 * count.
 */
#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "options/save_file.h"

namespace options {

void fit_save_to_assets() {
    const core::Assets& a = core::assets;
    avatar::State& av = avatar::state;
    for (int kind = 0; kind < avatar::costume_kinds; ++kind)
        if (av.worn[kind] >= a.part_count[kind]) av.worn[kind] = 0;
    if (av.tip_index > a.tip_count) av.tip_index = 0;
}

}  // namespace options
