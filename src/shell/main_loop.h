// The main loop: one pass per displayed frame, the six scenes and the hub's
// sub-screens, and the answer judging.
#pragma once

namespace shell {

// Runs the loop until the program is to end: 0 normally, 1 when the settings
// file was incomplete (the text-file error screen follows). Saves only when
// the window is closed; the exit screen saves on its own.
int run_main_loop();
// The loop's entry actions; false when the window is already closed.
bool enter_main_loop();
// Exactly one frame; false when the program is to end (loop_result holds
// run_main_loop's result then).
bool main_loop_frame();

}  // namespace shell
