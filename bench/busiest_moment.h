// The slot's busiest moment, shared by the frame benchmarks: the result of
// a winning game with the pay-out counting, every lamp blinking, the LED
// ring at its fastest and the last reel sliding under the hit flash.
#pragma once

#include "slot/slot_state.h"

namespace bench {

// A won top row paying 500 coins, counted at its second step; reel 2 in the
// middle of a three-row slide with the hit flash showing. Set before each frame.
inline void busiest_moment() {
    slot::State& m = slot::state;
    m.coins = 100;
    m.power = 4;
    m.bet_lamps = 3;
    m.paid = 1;
    m.payout = 500;
    m.payout_counter = 3;
    m.payout_target = 600;
    m.score = 11;
    m.judge_stage = 2;
    m.line_value[0] = 10;
    m.assist = 1;
    m.slide_active = 1;
    m.slide_reel = 2;
    m.slide_steps = 3;
    m.slide_row = 1;
    m.slide_frame = 7;
    m.slide_busy = 1;
}

}  // namespace bench
