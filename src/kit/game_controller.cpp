#include "kit/game_controller.h"

#include "kit/kit.h"
#include "kit/kit_core.h"
#include "kit/page_keys.h"

namespace kit {

namespace {

// The face buttons answer in the order of the answer rows: south, east,
// west, north, by where the button sits whatever letter it wears.
struct ButtonKey {
    SDL_GameControllerButton button;
    int dik;
};
constexpr ButtonKey button_keys[] = {
    {SDL_CONTROLLER_BUTTON_A, DIK_1},
    {SDL_CONTROLLER_BUTTON_B, DIK_2},
    {SDL_CONTROLLER_BUTTON_X, DIK_3},
    {SDL_CONTROLLER_BUTTON_Y, DIK_4},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, DIK_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DIK_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DIK_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DIK_RIGHT},
    {SDL_CONTROLLER_BUTTON_START, DIK_RETURN},
    {SDL_CONTROLLER_BUTTON_BACK, DIK_BACK},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, DIK_PRIOR},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, DIK_NEXT},
};

constexpr int max_controllers = 8;
constexpr int events_at_once = 16;

struct Controller {
    SDL_GameController* handle = nullptr;
    SDL_JoystickID id = -1;
    bool held[SDL_CONTROLLER_BUTTON_MAX] = {};
};

struct Controllers {
    bool started = false;
    Controller slots[max_controllers];
};
Controllers controllers;

int key_of(Uint8 button) {
    for (const ButtonKey& b : button_keys)
        if (b.button == button) return b.dik;
    return 0;
}

Controller* find(SDL_JoystickID id) {
    for (Controller& c : controllers.slots)
        if (c.handle && c.id == id) return &c;
    return nullptr;
}

void open_controller(int device_index) {
    // A headless run listens only to virtual controllers (tests attach them),
    // so a pad lying on the desk never steers a scripted run.
    if (run_options().headless && !SDL_JoystickIsVirtual(device_index)) return;
    if (find(SDL_JoystickGetDeviceInstanceID(device_index))) return;
    for (Controller& c : controllers.slots) {
        if (c.handle) continue;
        c.handle = SDL_GameControllerOpen(device_index);
        if (!c.handle) return;
        c.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c.handle));
        return;
    }
}

// Lets go of every key the controller holds, so none stays down after it leaves.
void close_controller(Controller& c) {
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
        if (c.held[button]) input_key(key_of(static_cast<Uint8>(button)), false);
    SDL_GameControllerClose(c.handle);
    c = Controller{};
}

void on_button(const SDL_ControllerButtonEvent& e) {
    Controller* c = find(e.which);
    const int dik = key_of(e.button);
    if (!c || dik == 0 || e.button >= SDL_CONTROLLER_BUTTON_MAX) return;
    const bool down = e.state == SDL_PRESSED;
    if (c->held[e.button] == down) return;
    c->held[e.button] = down;
    input_key(dik, down);
}

}  // namespace

void game_controller_event(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: open_controller(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (Controller* c = find(e.cdevice.which)) close_controller(*c);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: on_button(e.cbutton); break;
        default: break;
    }
}

void game_controllers_start() {
    if (controllers.started) return;
    // Buttons by their place on the pad, so south is 1 on every make.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // The controllers are read once a frame, by pump_game_controllers, and
    // their events taken at once; the window's event loop meets only those
    // that land in between.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    // A headless run's window never has the focus.
    if (run_options().headless) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Without controllers the game plays on with keys, mouse and touch.
    controllers.started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void game_controllers_end() {
    if (!controllers.started) return;
    for (Controller& c : controllers.slots)
        if (c.handle) close_controller(c);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    controllers = Controllers{};
}

void pump_game_controllers() {
    if (!controllers.started) return;
    SDL_GameControllerUpdate();
    SDL_Event events[events_at_once];
    int n = 0;
    // Joystick events come along with the controller events; only the latter are read.
    while ((n = SDL_PeepEvents(events, events_at_once, SDL_GETEVENT, SDL_JOYAXISMOTION,
                               SDL_CONTROLLERSENSORUPDATE)) > 0)
        for (int i = 0; i < n; ++i) game_controller_event(events[i]);
}

}  // namespace kit
