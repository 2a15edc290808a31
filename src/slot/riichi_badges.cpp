#include "kit/kit.h"
#include "core/assets.h"
#include "core/motion.h"
#include "core/screen.h"
#include "core/scene_state.h"
#include "slot/hud.h"
#include "slot/slot_state.h"
#include "core/stage_shake.h"

namespace slot {

namespace {

// A badge starts from its row's floor, so a second and third reach row
// appear 5 and 10 frames after the first, each with its own sound.
constexpr int badge_floor[slot::pay_rows] = {0, -5, -10};
constexpr int badge_full = 17;
constexpr int sound_level = 3;
constexpr double small_scale = 0.4;

}  // namespace

void riichi_badges() {
    slot::State& m = slot::state;
    for (int k = 0; k < slot::pay_rows; ++k) {
        int& level = m.riichi_level[k];
        if (m.row_lit[k] && core::scene_state.scene <= 2) {
            if (level < badge_full) {
                ++level;
                if (level == sound_level) PlaySoundMem(core::assets.riichi_wav, DX_PLAYTYPE_BACK, TRUE);
            }
        } else {
            if (level > badge_floor[k]) --level;
            m.row_lit[k] = 0;
        }
        if (level <= 0) continue;
        const double scale = slide_real(level, 0, badge_full, 0.0, 1.0);
        if (m.reel_scale > 0)
            DrawRotaGraph2(136, core::screen.y_offset + 180 + 2 * (core::stage_shake.shake_y / 2) + 94 * k, 90, 34, scale, 0.0,
                           core::assets.riichi, TRUE);
        else
            DrawRotaGraph2(775, core::screen.y_offset + 74 + 30 * k, 90, 34, small_scale * scale, 0.0,
                           core::assets.riichi, TRUE);
    }
}

}  // namespace slot
