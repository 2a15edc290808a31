// What the slot machine remembers: coins, power, the reels' motion, the
// cabinet's lamps and the signals of the badges and reward events.
#pragma once

#include "avatar/avatar_state.h"

namespace slot {

constexpr int reel_count = 3;
constexpr int strip_length = 21;
constexpr int pay_rows = 3;
constexpr int power_lamps = 4;
constexpr int led_count = 8;
constexpr int free_coins = 5;

// One cabinet lamp: its brightness (the frame drawn is level / 4) and the
// counter of its blink cycle.
struct Lamp {
    int level = 0;
    int blink = 0;
};

// The avatar's pose as a reward event sets it.
using EventPose = avatar::AvatarPose;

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
    int payout_counter = 0;        // pay-out sequence, 0..20
    int payout_step_coins = 0;     // coins added at each of the first four steps
    int payout_target = 0;         // the balance once the pay-out is complete
    int topup_counter[free_coins] = {};
    int lever_counter = -6;        // -6 at rest and ready

    // ---- Reels ----
    int strips_built = 0;
    int reel_strip[reel_count][strip_length] = {};
    int reel_top[reel_count] = {};
    int reel_speed[reel_count] = {};
    int reel_offset[reel_count] = {};
    double reel_scale = 1.0;       // 0 shows only the stopped reels, small, at the right
    int assist = 0;                // the last answer was correct and quick
    int reach_state = 0;           // 0 undecided, 1 no reach, 2 reach
    int late_stop = 0;
    int late_stop_frames = 0;
    int no_line_frames = 0;        // frames left of the "No line possible" notice
    int settled_guard = 0;
    int slide4_allowed = 0;
    int slide_steps = 3;
    int slide_row = 2;
    int slide_active = 0;
    int slide_reel = 0;
    int slide_frame = -2;          // -2 idle, then up to 22
    int slide_busy = 0;
    int judge_stage = 0;
    int row_lit[pay_rows] = {};
    int line_value[pay_rows] = {};

    // ---- Cabinet and HUD ----
    Lamp stop_lamp[reel_count];
    Lamp power_lamp[power_lamps];
    Lamp line_lamp[pay_rows];
    int win_light_level[pay_rows] = {};
    int led_mode = 0;
    int led_speed = 0;
    int led_phase[led_count] = {};
    int riichi_level[pay_rows] = {0, -5, -10};
    int miss_shake_counter = 0;
    int reel_area_offset = 0;      // 0 in place, down to -1200 out of view
    int hub_media_view = 1;        // the hub may slide the reels away for the media
    int black_mat_level = 0;
    int back_panel_counter = 0;    // 0 in place .. 12 moved out

    // ---- Badges and reward events ----
    int correct_badge = 0;
    int time_badge = 0;
    int correct_flash = 0;
    int shot_request = 0;          // starts the miss shake
    int shake_ready = 0;
    int correct_badge_offset = 28; // 0 shown .. 28 raised under the cabinet
    int review_badge_offset = 28;
    int review_banner_counter = 0; // 0..13
    int weak_banner_counter = 0;   // 0..13
    EventPose event_pose;          // the avatar as the celebration or the gag poses it

    // ---- Streak celebration (also presents a bought capsule) ----
    int celebration_trigger = 0;
    int celebration_shown = 0;     // 0..20
    int celebration_hold = 0;      // 0..30
    int remembered_streak = 0;     // the streak already celebrated; 0 forgotten
    int celebration_latch = 0;     // due while the assist shot runs
    int celebration_showing = 0;   // the avatar ducks while set

    // ---- Miss gag ----
    int gag_active = 0;
    int gag_delay = 0;
    int gag_frame = 0;             // 0..40
    int gag_running = 0;           // the avatar ducks while set
    int gag_blow = 0;              // 1 on the blow frame only (the pet reacts)

    // ---- Answer-time badge ----
    int time_badge_shown = 0;
    int time_badge_counter = 0;    // 0..55
    int time_badge_width = 0;      // 0..170
    int time_seconds = 0;          // the answer time shown, as seconds and tenths
    int time_tenths = 0;
    int time_half_width = 0;       // half the width of that text
    int time_slow = 0;             // the time reached the review threshold

    // ---- Tip card ----
    int tip_level = 0;             // 0..9
    int tip_bob_phase = 0;         // 0..509
    int tip_wait = 0;              // frames a requested tip has waited for the avatar

    // ---- Answer timer ----
    int last_free_ms = 0;          // the latest frame with no answer press held
    int free_frames = 0;           // frames in a row without a press, 0..10
};

extern State state;

void reset();

}  // namespace slot
