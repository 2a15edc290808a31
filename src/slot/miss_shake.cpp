/*
 * Runs an 18-frame cabinet shake once shot_request is set. It plays the hit sound on the first
 * frame, then feeds the table's offsets to core::shake_stage.
 */
#include "kit/kit.h"
#include "core/assets.h"
#include "slot/hud.h"
#include "slot/slot_state.h"
#include "core/stage_shake.h"

namespace slot {

namespace {

constexpr int shake_end = 18;

// Shake x, shake y and flash by counter.
struct Shake {
    int last;
    int x, y, flash;
};
constexpr Shake miss_table[] = {
    {3, 2, -6, -1},
    {6, 4, -3, 0},
    {9, 1, 0, -1},
    {12, -1, 3, 0},
    {shake_end, 0, 0, 0},
};

}  // namespace

void miss_shake() {
    slot::State& m = slot::state;
    if (!m.shot_request) return;
    int& c = m.miss_shake_counter;
    ++c;
    if (c == 1) PlaySoundMem(core::assets.hit1_wav, DX_PLAYTYPE_BACK, TRUE);
    for (const Shake& s : miss_table) {
        if (c <= s.last) {
            core::shake_stage(s.x, s.y, s.flash);
            break;
        }
    }
    // Clearing shake_ready along with the request means another stray click needs rearm_miss_shake
    // first.
    if (c >= shake_end) {
        m.shot_request = 0;
        c = 0;
        m.shake_ready = 0;
    }
}

}  // namespace slot
