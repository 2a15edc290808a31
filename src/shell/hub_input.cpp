// The hub's keys and regions (menu screen 0, input not blocked): the first
// matching row applies.
#include "media/media_state.h"
#include "kit/page_keys.h"
#include "core/hit_regions.h"
#include "avatar/avatar_state.h"
#include "core/input.h"
#include "shell/scenes.h"
#include "core/screen.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "core/window_form.h"
#include "shell/shell_state.h"
#include "slot/reward_events.h"

namespace shell {

namespace {

// A choice number that opens a sub-screen. This table is checked before the tip, exit, region and
// track rows.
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
// Choice 6 opens the tip only while no tip is active; otherwise the checks go on to the later
// rows.
constexpr int tip_choice = 6;

struct HubRegion {
    int hit_code;
    int menu_screen;
};
// Hub hit codes that open a screen directly. These are the right-hand buttons add_hub_regions
// builds.
constexpr HubRegion hub_regions[] = {
    {877, menu::previous_track},
    {8, menu::next_track},
    {88, menu::view_toggle},
    {9, menu::leave_full},
};

// Page Up and Page Down (a controller's shoulder buttons) step tracks as the
// track buttons do, while those are shown.
struct TrackKey {
    int dik;
    int menu_screen;
};
constexpr TrackKey track_keys[] = {
    {DIK_PRIOR, menu::previous_track},
    {DIK_NEXT, menu::next_track},
};

// The same test add_hub_regions uses to enable the track buttons, so the keys work exactly when
// the buttons do.
bool track_buttons_shown() { return media::state.track_enabled_total >= 2; }

// The chosen row changes the screen: a click, and the avatar's walk and tip offer end.
void open(int screen) {
    // Every applying row ends here, so each also clears menu_walk_request and tip_offer. Clearing
    // tip_offer turns off the stage-wide tip region from the next build.
    core::set_menu_screen(screen);
    request_key_click(1);
    avatar::state.menu_walk_request = 0;
    avatar::state.tip_offer = 0;
}

// The row that applies, if any; false when none does.
bool apply_row() {
    for (const HubKey& k : hub_keys) {
        if (choice_input(k.choice)) {
            open(k.menu_screen);
            return true;
        }
    }
    // tip_active is set before opening, so the tip screen in menu_screen_step stays up until it is
    // cleared.
    if (choice_input(tip_choice) && core::scene_state.tip_active == 0) {
        core::set_tip_active(1);
        avatar::state.tip_one_shot = 0;
        open(menu::tip);
        return true;
    }
    if (choice_input(hit::exit)) {
        open(menu::exit);
        return true;
    }
    for (const HubRegion& r : hub_regions) {
        if (core::frame_input.hit_code == r.hit_code) {
            open(r.menu_screen);
            return true;
        }
    }
    for (const TrackKey& k : track_keys) {
        // key_state reports whether the key is down in this frame, not a fresh press.
        if (track_buttons_shown() && core::frame_input.key_state[k.dik]) {
            open(k.menu_screen);
            return true;
        }
    }
    return false;
}

}  // namespace

// pitch_edge is 1 unless the pitch strip was pressed on the last hub pass. slot::sing runs only on
// the first pass the strip's code appears, and holding it keeps pitch_edge at 0.
void hub_input() {
    shell::State& s = shell::state;
    // Off the hub, the edge is re-armed, so a strip press held across the return to the hub still
    // sings once.
    if (core::scene_state.menu_screen != menu::hub) {
        s.pitch_edge = 1;
        return;
    }
    // A row that applies also re-arms the edge.
    if (apply_row()) {
        s.pitch_edge = 1;
        return;
    }
    if (core::frame_input.hit_code == hit::pitch_strip) {
        if (s.pitch_edge == 1) slot::sing();
        s.pitch_edge = 0;
        return;
    }
    s.pitch_edge = 1;
}

namespace {

using namespace hit_regions;

// These read window_form and media state, while hit_test.cpp's copies read shell::state.
bool full_screen() { return core::window_form.window_mode > 0; }
bool media_shown() { return media::state.movie_playing || media::state.picture_shown; }
bool media_playing() { return media::state.movie_playing || media::state.music_playing; }

}  // namespace

// Builds the hub's regions through hit_regions::add. Codes 877, 8, 88 and 9 are the ones
// hub_regions maps to screens, and hit::pitch_strip is the one hub_input turns into singing.
void add_hub_regions() {
    const int yo = core::screen.y_offset;
    const bool two_tracks = track_buttons_shown();
    add(-1, 156, 12, 54, true, 1);
    add(-1, 156, 54, 96, true, 2);
    add(-1, 156, 96, 138, true, 3);
    add(-1, 156, 138, 180, true, 4);
    add(-1, 156, 180, 222, true, 5);
    add(-1, 156, 222, 264, true, 6);
    add(215, 880, yo + 75, yo + 515, avatar::state.tip_offer == 1, 6, {-1, 222, 156, 264});
    add(-1, 156, 264, 306, true, hit::exit);
    add(-1, 60, yo + 354, yo + 544, true, hit::pitch_strip, {0, 0, 0, 0}, Action::pitch);
    add(920, 970, 205, 245, media_shown(), 88, {929, 212, 953, 238});
    add(920, 970, 157, 197, full_screen(), 9, {929, 164, 953, 190});
    add(905, 935, 253, 293, two_tracks, 877, {916, 260, 935, 286});
    add(935, 970, 253, 293, two_tracks, 8, {935, 260, 954, 286});
    add(905, 935, 301, 341, media_playing(), 888, {916, 308, 935, 334}, Action::late_media);
    add(935, 970, 301, 341, media_playing(), 889, {935, 308, 954, 334}, Action::late_media);
    add(920, 970, 349, 389, media_playing(), 890, {929, 356, 953, 382}, Action::late_media);
}

}  // namespace shell
