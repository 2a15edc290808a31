#include <cstdlib>

#include "kit/kit.h"
#include "core/assets.h"
#include "core/screen.h"
#include "slot/payout.h"
#include "slot/slot_state.h"
#include "core/stage_shake.h"

namespace slot {

namespace {

constexpr int at_rest = 6;
constexpr int ready = -6;
constexpr int snap_from = 5;

}  // namespace

// The lever drops from y 420 to 492 over six frames, rises back to 460 and
// snaps to 420; the pull sounds with its first frame.
void lever(int active) {
    slot::State& m = slot::state;
    int& l = m.lever_counter;
    if (!active) {
        l = ready;
    } else if (l < at_rest) {
        if (l == ready) PlaySoundMem(core::assets.leverstart_wav, DX_PLAYTYPE_BACK, TRUE);
        ++l;
        if (l == snap_from) l = at_rest;
    }
    const int d = std::abs(l) <= snap_from ? 1 : 0;
    DrawGraph(48 + 2 * (core::stage_shake.shake_x - d), core::screen.y_offset + 4 * core::stage_shake.shake_y + 492 - 2 * l * l,
              core::assets.lever, TRUE);
}

}  // namespace slot
