// Input as the game reads it: the 256-entry key table, the left mouse button
// and position in logical pixels, and touch contacts for the pointer hook.
// Window events and scripted input both feed the same state.
#include <cstring>

#include "kit/kit_core.h"

namespace kit {

namespace {

struct Contact {
    bool used = false;
    long long finger = -1;   // SDL finger id; -1 for scripted contacts
    int x = 0;               // screen pixels
    int y = 0;
};

struct InputState {
    unsigned char keys[256] = {};
    unsigned presses = 0;
    bool left_down = false;
    int mouse_x = 0;         // logical pixels
    int mouse_y = 0;
    Contact contacts[max_contacts];
};
InputState input;

}  // namespace

void input_key(int dik, bool down) {
    if (dik <= 0 || dik > 255) return;
    if (down && !input.keys[dik]) ++input.presses;
    input.keys[dik] = down ? 1 : 0;
}

void input_mouse_button(bool down) { input.left_down = down; }

void input_mouse_logical(int x, int y) {
    input.mouse_x = x;
    input.mouse_y = y;
}

void input_mouse_window(int x, int y) {
    int cw = 0;
    int ch = 0;
    GetWindowClientSize(&cw, &ch);
    const Core& c = core();
    // The same stretch as the drawing: the logical screen fills the client area.
    input.mouse_x = cw > 0 ? x * c.logical_w / cw : x;
    input.mouse_y = ch > 0 ? y * c.logical_h / ch : y;
}

unsigned input_key_presses() { return input.presses; }

void input_reset() { input = InputState{}; }

int contact_for_finger(long long finger, bool create) {
    for (int i = 0; i < max_contacts; ++i)
        if (input.contacts[i].used && input.contacts[i].finger == finger) return i + 1;
    if (!create) return 0;
    for (int i = 0; i < max_contacts; ++i) {
        if (!input.contacts[i].used) {
            input.contacts[i] = Contact{true, finger, 0, 0};
            return i + 1;
        }
    }
    return 0;
}

void contact_move(int id, int screen_x, int screen_y) {
    if (id < 1 || id > max_contacts) return;
    Contact& c = input.contacts[id - 1];
    c.used = true;
    c.x = screen_x;
    c.y = screen_y;
}

void contact_release(int id) {
    if (id >= 1 && id <= max_contacts) input.contacts[id - 1] = Contact{};
}

bool pointer_contact(int id, int* screen_x, int* screen_y) {
    if (id < 1 || id > max_contacts || !input.contacts[id - 1].used) return false;
    *screen_x = input.contacts[id - 1].x;
    *screen_y = input.contacts[id - 1].y;
    return true;
}

void deliver_pointer(unsigned message, int id) {
    int x = 0;
    int y = 0;
    pointer_contact(id, &x, &y);
    // As in the pointer messages: the screen position packed into lParam.
    intptr_t lparam = static_cast<intptr_t>((static_cast<uint32_t>(y & 0xFFFF) << 16) |
                                            static_cast<uint32_t>(x & 0xFFFF));
    send_window_message(message, static_cast<uintptr_t>(id), lparam);
}

}  // namespace kit

int GetHitKeyStateAll(char* key_state_256) {
    if (!key_state_256) return -1;
    std::memcpy(key_state_256, kit::input.keys, sizeof kit::input.keys);
    return 0;
}

int GetMouseInput() { return kit::input.left_down ? MOUSE_INPUT_LEFT : 0; }

int GetMousePoint(int* x, int* y) {
    if (x) *x = kit::input.mouse_x;
    if (y) *y = kit::input.mouse_y;
    return 0;
}
