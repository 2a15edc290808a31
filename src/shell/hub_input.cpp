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
    {1, menu::game},
    {2, menu::results},
    {3, menu::shop},
    {4, menu::set_panel},  // then the media screen
    {5, menu::options},
};
constexpr int tip_choice = 6;

struct HubRegion {
    int hit_code;
    int menu_screen;
};
constexpr HubRegion hub_regions[] = {
    {877, menu::previous_track},
    {8, menu::next_track},
    {88, menu::view_toggle},
    {9, menu::leave_full},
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
        open(menu::tip);
        return true;
    }
    if (choice_input(hit_exit)) {
        open(menu::exit);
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
    if (s.menu_screen != menu::hub) {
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
