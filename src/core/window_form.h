// The window form (windowed or full screen) and the request to quit.
#pragma once

namespace core {

struct WindowForm {
    int window_mode = 1;           // 0 windowed, 3 full screen, 2 enter, -1 leave, 1 wanted at creation
    int saved_window_mode = 1;     // stored in the main save file
    int full_screen_applied = 0;
    int quit_requested = 0;
};

extern WindowForm window_form;

// A close that could not save stays open: the quit request is withdrawn.
void withdraw_quit();

// A change of form is asked for (a window_mode:: request, or the saved form
// at start-up); the main loop applies it.
void request_window_form(int mode);
// The window took its form, full screen or framed: the request is done and
// the save keeps that form.
void settle_window_form(bool full);
// The form the main save file kept (its saved_window_mode).
void restore_saved_window_form(int saved);

}  // namespace core
