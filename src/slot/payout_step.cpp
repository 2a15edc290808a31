/*
 * Counts a won game's pay-out into the balance over 20 calls of mode 1, shaking the stage and
 * blocking input meanwhile. Mode 0 resets the counter for the next game.
 */
#include <algorithm>

#include "kit/kit.h"
#include "core/assets.h"
#include "core/frame_input.h"
#include "slot/payout.h"
#include "slot/slot_state.h"
#include "core/stage_shake.h"

namespace slot {

namespace {

constexpr int held_at = 20;
constexpr int settle_frame = 12;       // the remainder arrives, the total is exact
constexpr int blocked_until = 15;
constexpr int step_parts = 5;

// Shake x, shake y and flash while the coins are counted, by counter.
struct Shake {
    int last;
    int x, y, flash;
};
constexpr Shake payout_shake[] = {
    {2, -3, -2, 1},
    {5, -6, 2, 0},
    {8, 0, -1, 1},
    {11, 2, 1, 0},
    {held_at, 0, 0, 0},
};

}  // namespace

void payout_step(int mode) {
    slot::State& m = slot::state;
    int& c = m.payout_counter;
    if (mode == 0) {
        c = 0;
        return;
    }
    if (c >= held_at) return;
    if (c == 0) {
        // Steps at counter 0, 3, 6 and 9 add a fifth each. For example, a pay-out of 52 adds 10
        // four times, then counter 12 sets the exact total.
        m.payout_step_coins = m.payout / step_parts;
        m.payout_target = m.coins + m.payout;
        PlaySoundMem(core::assets.kounyuu_wav, DX_PLAYTYPE_BACK, TRUE);
    }
    if (c < settle_frame && c % 3 == 0) m.coins += m.payout_step_coins;
    if (c == settle_frame) {
        m.coins = m.payout_target;
        m.best_coins = std::max(m.best_coins, m.payout_target);
        m.net_coins += m.payout;
    }
    // Input stays blocked for counters 0..15, a little past the settle at 12.
    if (c <= blocked_until) core::block_input();
    for (const Shake& s : payout_shake) {
        if (c <= s.last) {
            core::shake_stage(s.x, s.y, s.flash);
            break;
        }
    }
    ++c;
}

}  // namespace slot
