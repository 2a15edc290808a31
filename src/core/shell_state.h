// Everything the application shell remembers: the logical screen and window
// form, the settings of system/sys.txt, the scene machine of the main loop
// and the input of the current frame. One process-wide instance.
#pragma once

#include "kit/text16.h"

namespace shell {

struct TouchSlot {
    int id = 0;    // pointer id reported by the touch decoder; 0 = free
    int x = 0;     // logical pixels
    int y = 0;
    int down = 0;  // 1 while the contact touches
};

struct Rect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

constexpr int touch_slot_count = 10;

struct State {
    // ---- Logical screen and start-up ----
    int screen_w = 960;
    int screen_h = 540;            // 540..720, from the monitor's aspect ratio
    int extra_h = 0;               // screen_h - 540
    int y_offset = 0;              // extra_h / 2: every 540-pixel layout is drawn this much lower
    int logical_h = 540;           // height used for vertical scaling; screen_h once the kit runs
    double scale_x = 0;            // logical pixels per window client pixel
    double scale_y = 0;
    double os_version = 0;
    int touch_lib_state = 0;       // 0 none, 1 loaded without its entry point, 2 ready
    int frame_ms = 0;              // measured display frame interval
    int settings_incomplete = 0;   // one of the first three lines of sys.txt is missing or empty
    int question_set_limit = 24;

    // ---- Settings of system/sys.txt ----
    FixedText<100> title_text;
    FixedText<100> version_suffix;
    FixedText<100> web_address;
    FixedText<42> font_name;
    int font_charset = 0;
    int font_plain = 0;
    int skip_hopeless_third = 1;
    int wrong_wait_frames = 7;
    int bonus_coins_flag = 0;
    int backdrop_on = 0;
    int backdrop_r = 0;
    int backdrop_g = 0;
    int backdrop_b = 0;
    int natural_size_pictures = 0;

    // ---- Window form ----
    int window_mode = 1;           // 0 windowed, 3 full screen, 2 enter, -1 leave, 1 wanted at creation
    int saved_window_mode = 1;     // stored in the main save file
    int full_screen_applied = 0;

    // ---- Main loop and scene machine ----
    int scene = 4;                 // 0..2 questions, 3 result, 4 title, 5 hub
    int menu_screen = 0;
    int input_blocked = 0;
    int scene_frames = 0;
    int answer_pending = 0;
    int answer_held = 0;
    int answer_result = 0;         // 1 correct, 0 wrong
    int chosen_row = 0;            // the row pressed for this answer, 1..4; 0 a pass or the weak-list button
    int wrong_wait = 0;
    int quit_requested = 0;
    int pitch_edge = 0;
    int leave_full_counter = 0;
    int tip_active = 0;
    int title_frames = 0;
    int title_key_seen = 0;
    int title_after_key = 0;
    int frame_count = 0;           // main-loop frames run so far
    int frame_limit = 0;           // --frames: end after this many frames (0 = no limit)
    int loop_result = 0;           // run_main_loop's result once a frame ends the loop

    // ---- Input of the frame ----
    char key_state[256] = {};
    TouchSlot touch_slots[touch_slot_count];
    int hit_code = 0;
    Rect hover_rect;
    int shot_x = 0;
    int pitch_pos = 0;
    int hub_test_frames = 0;
    int click_request = 0;
    int click_lock = 0;            // 0..6
    int chime_request = 0;
    int chime_lock = 0;            // 0..6
};

extern State state;

void reset();

}  // namespace shell
