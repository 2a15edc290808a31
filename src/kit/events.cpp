// Message processing: window, keyboard, mouse and touch events from SDL,
// turned into the kit's input state, the window messages the program's hook
// expects (size, maximise) and the touches its touch receiver takes.
#include "kit/game_controller.h"
#include "kit/kit_core.h"

namespace kit {

namespace {

intptr_t pack_size(int w, int h) {
    return static_cast<intptr_t>((static_cast<uint32_t>(h & 0xFFFF) << 16) |
                                 static_cast<uint32_t>(w & 0xFFFF));
}

void on_window_event(const SDL_WindowEvent& e) {
    Core& c = core();
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: send_size_message(); break;
        case SDL_WINDOWEVENT_CLOSE: c.closed = true; break;
        default: break;
    }
}

void on_finger(const SDL_TouchFingerEvent& e) {
    bool down = e.type == SDL_FINGERDOWN;
    int id = contact_for_finger(static_cast<long long>(e.fingerId), down);
    if (id == 0) return;
    // SDL gives the finger's place as a fraction of the window.
    int ww = 0;
    int wh = 0;
    GetWindowClientSize(&ww, &wh);
    contact_move(id, static_cast<int>(e.x * static_cast<float>(ww)),
                 static_cast<int>(e.y * static_cast<float>(wh)));
    if (e.type == SDL_FINGERDOWN) contact_down(id);
    else if (e.type == SDL_FINGERMOTION) contact_update(id);
    else contact_up(id);
}

void on_event(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: core().closed = true; break;
        case SDL_WINDOWEVENT: on_window_event(e.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!e.key.repeat) input_key(dik_from_scancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
            break;
        // Touches arrive as finger events; the mouse events SDL makes up from
        // them are dropped so that a touch never also counts as a click.
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) input_mouse_window(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            input_mouse_window(e.button.x, e.button.y);
            if (e.button.button == SDL_BUTTON_LEFT) input_mouse_button(e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: on_finger(e.tfinger); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: game_controller_event(e); break;
        default: break;
    }
}

}  // namespace

intptr_t send_window_message(unsigned message, uintptr_t wparam, intptr_t lparam) {
    Core& c = core();
    if (!c.hook) return 0;
    int handled = 0;
    return c.hook(c.window, message, wparam, lparam, &handled);
}

void send_size_message() {
    Core& c = core();
    int w = 0;
    int h = 0;
    GetWindowClientSize(&w, &h);
    bool maximised = c.window && (SDL_GetWindowFlags(c.window) & SDL_WINDOW_MAXIMIZED);
    send_window_message(WM_SIZE, maximised ? SIZE_MAXIMIZED : SIZE_RESTORED, pack_size(w, h));
}

void cancel_close() { core().closed = false; }

void pump_events() {
    upload_finished_pictures();
    pump_game_controllers();
    if (!core().window) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) on_event(e);
}

}  // namespace kit

int ProcessMessage() {
    kit::pump_events();
    return kit::core().closed || kit::stop_signal() != 0 ? -1 : 0;
}
