// What the quiz screens remember: the question screen, the hub and title
// pieces, the results screen and the set panel.
#pragma once

#include "core/press_latch.h"

namespace quiz {

constexpr int choice_count = 4;
constexpr int side_buttons = 5;
constexpr int base_panel_width = 488;  // the answer panel without extra width
constexpr int payout_panel_linger = 25; // frames the pay-out panel stays after the win

// The results and past-questions screen.
struct ResultsScreen {
    int open_progress = 0;         // 0..20
    int open_delay = 0;            // 0..5
    int closing = 0;
    int page = 0;                  // 0..8, the past-question record shown; 9 the study history
    int page_reveal = 0;           // -1..open_progress: the window's zoom; content from 8
    int reveal_bounced = 0;        // a page switch has shrunk the window to nothing
    int page_switch = 0;           // a page switch runs
    int answer_font = 2;           // text_font index of the page's answer, 0 or 2
    int page_loaded = 0;           // the page's picture or sound is loaded
    int page_image = -1;
    int page_sound = -1;
    int page_has_sound = 0;        // the page offers its sound (hit region 5)
    int next_page_request = 0;
    int replay_request = 0;
    int sway = -60;                // the avatar's idle sway, -60..60
    int pet_rise = 0;              // 0..10
    int avatar_y = 0;              // where the avatar and its pet stand this frame
    int pet_y = 0;
};

struct State {
    // ---- Question screen ----
    int question_state = 0;        // 1 a new question is due, 2 a question is shown, 0 none
    int reveal_frame = 23;         // question display sequence; 23 renders anew
    int load_frames = 0;           // frames the question's picture or sound has been loading
    int correct_shown = 0;
    int no_score = 0;              // the weak-list button was used on this question
    int elapsed_ms = 0;
    int hold_ms = 0;               // how long the current press has been held (answer_timer)
    int answer_time = 0;           // elapsed_ms - hold_ms at the release
    int text_style = 0;            // the answer-size option, 0..3
    int text_image = -1;           // canvas of the question text, 2 x text_half_width by 64 or more
    int text_half_width = 0;       // half the widest line of the question text
    double picture_scale = 1.0;
    int panel_slide = 0;           // answer panel position, 0 = gone
    int panel_width = base_panel_width;  // 488..720
    int panel_extra = 0;           // panel_width - 488, the panel's extra width to the left
    int panel_image = -1;          // 707 x 194 canvas of the answer area
    int choice_font[choice_count] = {};  // the face each choice is written in

    // ---- Statistics of the run ----
    int answered_count = 0;
    int correct_count = 0;
    int accuracy_percent = 0;
    int correct_streak = 0;
    int wrong_streak = 0;

    // ---- Hub and title pieces ----
    int hub_slide = 0;             // menu pad, 0 gone .. 16 fully in
    int pad_popup_counter = 0;     // capsule pop-up, 0..91
    int next_page_marker = 0;      // a screen waits for a key
    int marker_counter = 0;        // next-page marker frames, 1..16
    int curtain_counter[2] = {};   // black curtains 0 and 1, 0..10
    int title_picture_counter = 0; // 0..17; 17 = arrived
    int view_toggle_counter = 0;   // 0..20
    int view_toggle_closing = 0;
    int side_button_counter[side_buttons] = {};  // -5..15
    int coin_panel_counter = 0;    // 0..18
    int payout_panel_width = 0;    // 0..170
    int payout_panel_frames = payout_panel_linger;  // frames since the win ended, 0..25
    int pitch_knob_timer = 0;      // -1..26
    int pitch_knob = 0;            // 0..160
    int milestone_counter = 0;     // 0..18
    int milestone_index = 0;       // frame 0..4 of the milestone picture
    int milestone_w = 0;
    int milestone_h = 0;
    int milestone_level = 1;       // the next picture shows at 500 x this many net coins
    int jolt_mode = 0;             // 0 still, 1 or 2 started by the wind gag
    int jolt_counter = 0;          // 0..30

    // ---- Results screen ----
    ResultsScreen results;
    // ---- Set panel (menu screen 33) ----
    int open_progress = 0;         // 0..20
    int set_panel_delay = 0;       // frames before it opens, 0..5
    int set_panel_closing = 0;
    core::PressLatch pressed_button;  // the weight or costume button held down
    int sway_step = -60;           // the standing avatar's sway, -60..60
    int reveal_counter = 0;        // frames of the prize reveal, 0..90
};

extern State state;

void reset();

}  // namespace quiz
