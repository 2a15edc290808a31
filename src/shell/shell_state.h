// What the application shell alone remembers: the main loop's counters, the
// title's and the hub's own steps. What the game's screens share each frame
// (input, screen, scene, settings, window form) lives in the core's records.
#pragma once

namespace shell {

struct State {
    int frame_ms = 0;              // measured display frame interval

    // ---- Main loop and scene machine ----
    int wrong_wait = 0;
    int pitch_edge = 0;
    int leave_full_counter = 0;
    int title_frames = 0;
    int title_key_seen = 0;
    int title_after_key = 0;
    int frame_count = 0;           // main-loop frames run so far
    int frame_limit = 0;           // --frames: end after this many frames (0 = no limit)
    int loop_result = 0;           // run_main_loop's result once a frame ends the loop
};

extern State state;

// Back to the start-up state: the shell's record and the core's shared
// records of the frame.
void reset();

}  // namespace shell
