#include "kit/kit.h"
#include "core/assets.h"
#include "core/screen.h"
#include "slot/hud.h"
#include "slot/slot_state.h"

namespace slot {

namespace {

constexpr int light_full = 4;

}  // namespace

// They stay put while the cabinet shakes; beside the small reels they are
// stretched to the small rows.
void win_line_lights() {
    slot::State& m = slot::state;
    const int y_offset = core::screen.y_offset;
    for (int k = 0; k < slot::pay_rows; ++k) {
        int& level = m.win_light_level[k];
        if (m.line_value[k] > 0)
            level = level + 1 > light_full ? light_full : level + 1;
        else
            level = level > 0 ? level - 1 : 0;
        if (level <= 0) continue;
        const int handle = core::assets.linelightatari[level / light_full];
        if (m.reel_scale > 0)
            DrawGraph(32, y_offset + 136 + 94 * k, handle, TRUE);
        else
            DrawExtendGraph(719, y_offset + 64 + 30 * k, 879, y_offset + 84 + 30 * k, handle, TRUE);
    }
}

}  // namespace slot
