// The hub's keys and regions (menu screen 0, input not blocked): the first
// matching row applies.
#include "avatar/avatar_state.h"
#include "shell/input.h"
#include "shell/scenes.h"
#include "shell/shell_state.h"
#include "slot/reward_events.h"

namespace {

struct HubKey {
    int choice;       // choice_input(choice)
    int menu_screen;  // the screen it opens
};
constexpr HubKey hub_keys[] = {
    {1, 1},           // start a game
    {2, 4},           // results screen
    {3, 77},          // shop
    {4, 33},          // set panel, then media screen
    {5, 44},          // options
};
constexpr int tip_choice = 6;
constexpr int tip_screen = 6;
constexpr int exit_screen_code = 10;

struct HubRegion {
    int hit_code;
    int menu_screen;
};
constexpr HubRegion hub_regions[] = {
    {877, 877},       // previous track
    {8, 8},           // next track
    {88, 88},         // view toggle
    {9, 19},          // leave full screen
};

// The chosen row changes the screen: a click, and the avatar's walk and tip offer end.
void open(int screen) {
    shell::state.menu_screen = screen;
    request_key_click(1);
    avatar::state.menu_walk_request = 0;
    avatar::state.tip_offer = 0;
}

// The row that applies, if any; false when none does.
bool apply_row() {
    shell::State& s = shell::state;
    for (const HubKey& k : hub_keys) {
        if (choice_input(k.choice)) {
            open(k.menu_screen);
            return true;
        }
    }
    if (choice_input(tip_choice) && s.tip_active == 0) {
        s.tip_active = 1;
        avatar::state.tip_one_shot = 0;
        open(tip_screen);
        return true;
    }
    if (choice_input(hit_exit)) {
        open(exit_screen_code);
        return true;
    }
    for (const HubRegion& r : hub_regions) {
        if (s.hit_code == r.hit_code) {
            open(r.menu_screen);
            return true;
        }
    }
    return false;
}

}  // namespace

void hub_input() {
    shell::State& s = shell::state;
    if (s.menu_screen != 0) {
        s.pitch_edge = 1;
        return;
    }
    if (apply_row()) {
        s.pitch_edge = 1;
        return;
    }
    if (s.hit_code == hit_pitch_strip) {
        if (s.pitch_edge == 1) sing();
        s.pitch_edge = 0;
        return;
    }
    s.pitch_edge = 1;
}
