// The ways a run ends without the window's close: a stop signal (the
// terminal closing, a logout, Ctrl+C) is turned into a close the game sees
// in ProcessMessage, and a lost display connection gives the game one call
// to save before the process ends, since Xlib ends it on return.
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "kit/kit_core.h"

namespace kit {

namespace {

volatile std::sig_atomic_t stop_signal_number = 0;
void (*display_lost_call)() = nullptr;

void on_stop_signal(int number) { stop_signal_number = number; }

[[noreturn]] int on_display_lost(Display*) {
    std::fputs("reelwise: the display connection was lost\n", stderr);
    if (display_lost_call) display_lost_call();
    std::_Exit(1);
}

}  // namespace

void catch_stop_signals() {
    stop_signal_number = 0;
    struct sigaction action {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    // Installed before SDL starts, so SDL leaves these signals to us.
    for (int number : {SIGHUP, SIGTERM, SIGINT}) sigaction(number, &action, nullptr);
}

int stop_signal() { return stop_signal_number; }

void on_display_lost(void (*call)()) { display_lost_call = call; }

void watch_display_connection() { XSetIOErrorHandler(on_display_lost); }

}  // namespace kit
