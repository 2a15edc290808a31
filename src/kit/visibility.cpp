// Whether anyone can see the window. Minimised or hidden, SDL says so in
// the window's flags; a window fully covered by others is only told by the
// X server's visibility notices, which SDL does not ask for, so the kit
// asks for them itself and watches SDL's events for them. While the window
// is not seen, frames are not drawn (see pacing.cpp).
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstring>

#include "kit/kit_core.h"

namespace kit {

namespace {

struct Visibility {
    SDL_Window* window = nullptr;
    ::Window xwindow = 0;
    bool covered = false;
    bool watching = false;
};
Visibility seen_state;

int on_event(void*, SDL_Event* e) {
    Visibility& v = seen_state;
    if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_EXPOSED) {
        v.covered = false;
    } else if (e->type == SDL_SYSWMEVENT && e->syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& x = e->syswm.msg->msg.x11.event;
        if (x.type == VisibilityNotify && x.xvisibility.window == v.xwindow)
            v.covered = x.xvisibility.state == VisibilityFullyObscured;
    }
    return 1;
}

}  // namespace

void visibility_start(SDL_Window* window) {
    visibility_end();
    Visibility& v = seen_state;
    v.window = window;
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!window || !SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return;
    v.xwindow = wm.info.x11.window;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(wm.info.x11.display, v.xwindow, &attributes)) return;
    // Added to the events SDL already asked for, which stay as they are.
    XSelectInput(wm.info.x11.display, v.xwindow, attributes.your_event_mask | VisibilityChangeMask);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(on_event, nullptr);
    v.watching = true;
}

void visibility_end() {
    if (seen_state.watching) {
        SDL_DelEventWatch(on_event, nullptr);
        SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    }
    seen_state = Visibility{};
}

bool window_seen() {
    const Visibility& v = seen_state;
    if (!v.window) return true;
    // A window of the offscreen driver is never shown to anyone; its pixels
    // are read back (shots, tests), so it counts as seen, as headless runs do.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") == 0) return true;
    const Uint32 flags = SDL_GetWindowFlags(v.window);
    return !(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) && !v.covered;
}

}  // namespace kit
