// Input as the game reads it: the 256-entry key table, the left mouse button
// and position in logical pixels, and touch contacts handed to the game's
// touch receiver in logical pixels. Window events and scripted input both
// feed the same state.
//
// A frame reads input once, after the kit begins it. A key, button or touch
// that goes down and up again between two such reads (a quick tap, a
// touchpad's tap-to-click) would never be seen down, so a release that comes
// before any frame has seen the press is held back: the next frame sees the
// press, and the frame after it the release.
#include "kit/kit_core.h"
#include "kit/stage_fit.h"

namespace kit {

namespace {

// Rounds down, so that a point on the band left of or above the stage maps
// below 0 rather than onto its first column or row.
int floor_div(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

struct Button {
    bool down = false;
    bool unseen = false;        // went down since the last frame began
    bool release_held = false;  // let go before any frame saw it down

    void press() {
        down = true;
        unseen = true;
        release_held = false;
    }
    void release() {
        if (unseen) release_held = down;
        else down = false;
    }
    // True when a release held back for the frame that has just ended is due.
    bool take_held_release() {
        if (!release_held || unseen) return false;
        release_held = false;
        down = false;
        return true;
    }
};

struct Contact {
    bool used = false;
    long long finger = -1;   // SDL finger id; -1 for scripted contacts
    int x = 0;               // logical pixels
    int y = 0;
    Button touch;
};

struct InputState {
    Button keys[256];
    unsigned presses = 0;
    Button left;
    int mouse_x = 0;         // logical pixels
    int mouse_y = 0;
    Contact contacts[max_contacts];
};
InputState input;

// Outlives input_reset: the game hands it over once, before the kit starts.
void (*touch_receiver)(const TouchContact&) = nullptr;

bool valid_contact(int id) { return id >= 1 && id <= max_contacts; }

// The same fit as the drawing: the logical screen's rectangle in the client
// area, so that a point on a band lies outside the screen.
void window_to_logical(int x, int y, int* logical_x, int* logical_y) {
    int cw = 0;
    int ch = 0;
    GetWindowClientSize(&cw, &ch);
    const Core& c = core();
    const SDL_Rect to = stage_rect(cw, ch, c.logical_w, c.logical_h);
    *logical_x = to.w > 0 ? floor_div((x - to.x) * c.logical_w, to.w) : x;
    *logical_y = to.h > 0 ? floor_div((y - to.y) * c.logical_h, to.h) : y;
}

// A contact the kit never placed has nothing to tell.
void hand_over(int id, TouchState state) {
    const Contact& c = input.contacts[id - 1];
    if (touch_receiver && c.used) touch_receiver(TouchContact{id, state, c.x, c.y});
}

void lift_contact(int id) {
    hand_over(id, TouchState::up);
    input.contacts[id - 1] = Contact{};
}

}  // namespace

void input_key(int dik, bool down) {
    if (dik <= 0 || dik > 255) return;
    Button& key = input.keys[dik];
    if (down && !key.down) ++input.presses;
    if (down) key.press();
    else key.release();
}

void input_mouse_button(bool down) {
    if (down) input.left.press();
    else input.left.release();
}

void input_mouse_logical(int x, int y) {
    input.mouse_x = x;
    input.mouse_y = y;
}

void input_mouse_window(int x, int y) { window_to_logical(x, y, &input.mouse_x, &input.mouse_y); }

unsigned input_key_presses() { return input.presses; }

void input_reset() { input = InputState{}; }

void input_release_held() {
    for (Button& key : input.keys) key.take_held_release();
    input.left.take_held_release();
    for (int id = 1; id <= max_contacts; ++id)
        if (input.contacts[id - 1].touch.take_held_release()) lift_contact(id);
}

void input_mark_seen() {
    for (Button& key : input.keys) key.unseen = false;
    input.left.unseen = false;
    for (Contact& c : input.contacts) c.touch.unseen = false;
}

int contact_for_finger(long long finger, bool create) {
    for (int i = 0; i < max_contacts; ++i) {
        const Contact& c = input.contacts[i];
        if (c.used && !c.touch.release_held && c.finger == finger) return i + 1;
    }
    if (!create) return 0;
    for (int i = 0; i < max_contacts; ++i) {
        if (!input.contacts[i].used) {
            input.contacts[i] = Contact{true, finger, 0, 0, {}};
            return i + 1;
        }
    }
    return 0;
}

void contact_move(int id, int window_x, int window_y) {
    if (!valid_contact(id)) return;
    Contact& c = input.contacts[id - 1];
    c.used = true;
    window_to_logical(window_x, window_y, &c.x, &c.y);
}

void contact_down(int id) {
    if (!valid_contact(id)) return;
    input.contacts[id - 1].touch.press();
    hand_over(id, TouchState::down);
}

void contact_update(int id) {
    if (valid_contact(id)) hand_over(id, TouchState::move);
}

void contact_up(int id) {
    if (!valid_contact(id)) return;
    Contact& c = input.contacts[id - 1];
    c.touch.release();
    if (!c.touch.release_held) lift_contact(id);
}

void on_touch(void (*receive)(const TouchContact&)) { touch_receiver = receive; }

}  // namespace kit

int GetHitKeyStateAll(char* key_state_256) {
    if (!key_state_256) return -1;
    for (int i = 0; i < 256; ++i) key_state_256[i] = kit::input.keys[i].down ? 1 : 0;
    return 0;
}

int GetMouseInput() { return kit::input.left.down ? MOUSE_INPUT_LEFT : 0; }

int GetMousePoint(int* x, int* y) {
    if (x) *x = kit::input.mouse_x;
    if (y) *y = kit::input.mouse_y;
    return 0;
}
