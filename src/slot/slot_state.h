// What the slot machine remembers: coins, power, the reels' motion and the
// signals of the badges and reward events.
#pragma once

namespace slot {

constexpr int reel_count = 3;

struct State {
    // ---- Coins and pay-out ----
    int coins = 0;
    int best_coins = 0;
    int net_coins = 0;
    int power = 0;                 // 4 at a game's start, never below 1 in a game
    int score = 0;                 // above 9 when a line won
    int paid = 0;
    int payout = 0;
    int bet_lamps = 0;
    int milestone_level = 1;

    // ---- Reels ----
    int reel_speed[reel_count] = {};
    int reel_offset[reel_count] = {};
    int assist = 0;                // the last answer was correct and quick
    int reach_state = 0;
    int late_stop = 0;
    int slide_busy = 0;
    int settled_guard = 0;
    int slide4_allowed = 0;
    int slide_row = 2;
    int line_value[reel_count] = {};

    // ---- Badges, shake and reward events ----
    int correct_badge = 0;
    int time_badge = 0;
    int correct_flash = 0;
    int shot_request = 0;          // starts the miss shake
    int shake_ready = 0;
};

extern State state;

void reset();

}  // namespace slot
