// The pointer against the hit regions of each screen. A region holds the
// pointer when x1 < x <= x2 and y1 < y <= y2 (left and top edges excluded).
// A press stores the first holding region's code; without a press the last
// holding region's highlight becomes hover_rect.
#include "avatar/avatar_state.h"
#include "kit/kit.h"
#include "media/media_library.h"
#include "media/media_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "shell/input.h"
#include "shell/shell_state.h"

namespace {

using shell::Rect;

// What a pressed region does beyond being held. Only the press path reads it; a hover copies hl
// whatever the action is.
enum class Action {
    code,        // store the code
    pitch,       // store the code and pitch_pos
    late_media,  // store the code only after 20 hub frames; earlier a press gives 0
    close,       // quit_requested; hit code stays 0
};

// One clickable area. x1..x2 and y1..y2 bound the hold test, enabled gates it, code is what a
// press stores, and hl is the rectangle copied to hover_rect.
struct Region {
    int x1, x2, y1, y2;
    bool enabled;
    int code;
    Rect hl;
    Action action;
};

// The set panel builds the longest list: 60 set buttons, 11 command buttons and the close corner,
// 72 in all.
constexpr int max_regions = 80;
Region regions[max_regions];
int region_count = 0;

void add(int x1, int x2, int y1, int y2, bool enabled, int code, Rect hl,
         Action action = Action::code) {
    // A region past max_regions is dropped without notice, and the close corner, added last, would
    // be the first lost.
    if (region_count < max_regions)
        regions[region_count++] = {x1, x2, y1, y2, enabled, code, hl, action};
}
// Without a highlight rectangle of its own the region itself is highlighted.
void add(int x1, int x2, int y1, int y2, bool enabled, int code) {
    add(x1, x2, y1, y2, enabled, code, {x1, y1, x2, y2});
}

// With y_offset 0, a press at y 400 gives pitch_pos 31.
constexpr int pitch_top = 369;      // pitch_pos = y - y_offset - 369
// hub_test_frames must exceed 20, so a late_media press counts from the 21st consecutive hub frame
// on.
constexpr int media_button_delay = 20;

bool full_screen() { return shell::state.window_mode > 0; }
bool media_shown() { return media::state.movie_playing || media::state.picture_shown; }
bool media_playing() { return media::state.movie_playing || media::state.music_playing; }

// Four answer rows 42 pixels tall are moved down by extra_h and widened to the left by
// panel_extra. The replay button is live only when media_kind is 3.
void question_regions() {
    const int yo = shell::state.y_offset;
    const int eh = shell::state.extra_h;
    const int s = quiz::state.panel_extra;
    const bool sound = question_bank::state.media_kind == 3;
    add(502 - s, 970, eh + 371, eh + 413, true, 1);
    add(502 - s, 970, eh + 413, eh + 455, true, 2);
    add(502 - s, 970, eh + 455, eh + 497, true, 3);
    add(502 - s, 970, eh + 497, eh + 539, true, 4);
    add(382, 579, yo + 245, yo + 300, sound, hit_replay);
    add(20, 95, yo + 36, yo + 116, true, hit_weak_list);
    // An x1 of -1 lets x 0 count, because the left edge is excluded. The empty highlight means
    // hovering the strip shows nothing.
    add(-1, 60, yo + 354, yo + 544, true, hit_pitch_strip, {0, 0, 0, 0}, Action::pitch);
}

void hub_regions() {
    const int yo = shell::state.y_offset;
    const bool two_tracks = media::state.track_enabled_total >= 2;
    add(-1, 156, 12, 54, true, 1);
    add(-1, 156, 54, 96, true, 2);
    add(-1, 156, 96, 138, true, 3);
    add(-1, 156, 138, 180, true, 4);
    add(-1, 156, 180, 222, true, 5);
    add(-1, 156, 222, 264, true, 6);
    // Covers the stage but reuses code 6 and the sixth side button's rectangle, so while tip_offer
    // is 1 a click on the stage stores the same code as that button.
    add(215, 880, yo + 75, yo + 515, avatar::state.tip_offer == 1, 6, {-1, 222, 156, 264});
    add(-1, 156, 264, 306, true, hit_exit);
    add(-1, 60, yo + 354, yo + 544, true, hit_pitch_strip, {0, 0, 0, 0}, Action::pitch);
    add(920, 970, 205, 245, media_shown(), 88, {929, 212, 953, 238});
    add(920, 970, 157, 197, full_screen(), 9, {929, 164, 953, 190});
    add(905, 935, 253, 293, two_tracks, 877, {916, 260, 935, 286});
    add(935, 970, 253, 293, two_tracks, 8, {935, 260, 954, 286});
    // For the first 20 hub frames, a press on any of these three ends the scan with hit_code 0; it
    // does not fall through to later regions or hit_outside.
    add(905, 935, 301, 341, media_playing(), 888, {916, 308, 935, 334}, Action::late_media);
    add(935, 970, 301, 341, media_playing(), 889, {935, 308, 954, 334}, Action::late_media);
    add(920, 970, 349, 389, media_playing(), 890, {929, 356, 953, 382}, Action::late_media);
}

void results_regions() {
    const int yo = shell::state.y_offset;
    // The sound button lies inside the broad area below it. A press there stores 5 because the
    // first holding region wins, but a hover shows the broad area's highlight because the last one
    // does.
    add(216, 413, yo + 361, yo + 416, quiz::state.page_has_sound != 0, 5);
    add(40, 920, yo + 270, yo + 520, true, 3, {688, yo + 438, 906, yo + 514});
}

// A 50-pixel button whose 22 x 22 highlight sits 14 pixels inside its left and top edges.
void add_button(int x1, int y1, bool enabled, int code) {
    // For x1 100 and y1 100, the region spans 100..150 and the highlight spans 114..136.
    add(x1, x1 + 50, y1, y1 + 50, enabled, code, {x1 + 14, y1 + 14, x1 + 36, y1 + 36});
}

// Thirty sets in three columns of ten rows, two buttons each. Row r of column c is set 10c + r and
// is enabled only below set_count; column 1, row 3, second button stores 1112 + 30 = 1142.
void set_panel_regions() {
    const int yo = shell::state.y_offset;
    const int n = question_bank::state.bank.set_count;
    for (int r = 0; r < 10; ++r) {
        const int f = yo + 39 + 50 * r;
        add_button(100, f - 14, r < n, 1011 + 10 * r);
        add_button(200, f - 14, r < n, 1012 + 10 * r);
        add_button(350, f - 14, r + 10 < n, 1111 + 10 * r);
        add_button(450, f - 14, r + 10 < n, 1112 + 10 * r);
        add_button(600, f - 14, r + 20 < n, 1211 + 10 * r);
        add_button(700, f - 14, r + 20 < n, 1212 + 10 * r);
    }
    // A zero in button_codes marks a cell with no button, so the third column has only three.
    constexpr int column_x[3] = {623, 743, 863};
    constexpr int button_codes[3][4] = {
        {2000, 2001, 2002, 2009},
        {2003, 2004, 2005, 2010},
        {2006, 2007, 2008, 0},
    };
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 4; ++row)
            if (button_codes[c][row] != 0)
                add_button(column_x[c], yo + 317 + 50 * row, true, button_codes[c][row]);
}

void options_regions() {
    for (int i = 0; i < 10; ++i) {
        const int f = 24 + 50 * i;
        // Row 9's first button stores 95 instead of 101, and row 5's second button is added
        // disabled.
        add_button(241, f - 14, true, i == 9 ? 95 : 11 + 10 * i);
        add_button(371, f - 14, i != 5, 12 + 10 * i);
    }
}

void shop_regions() {
    // Four rows 36 pixels tall at 50-pixel steps, with codes 11, 21, 31 and 41.
    for (int r = 0; r < 4; ++r) add(84, 213, 64 + 50 * r, 100 + 50 * r, true, 11 + 10 * r);
}

// Ten entries each for music on the left and pictures on the right, with three buttons per entry
// enabled only when media_entry_exists reports that entry. Codes are 1000 + 10k for the middle
// button and one or two more for the side buttons; pictures start at 2000.
void media_regions() {
    const int yo = shell::state.y_offset;
    constexpr int music = 0;
    constexpr int pictures = 1;
    for (int k = 0; k < 10; ++k) {
        const int f = yo + 97 + 44 * k;
        const bool m = media_entry_exists(music, k) != 0;
        const bool p = media_entry_exists(pictures, k) != 0;
        add(265, 315, f - 38, f + 12, m, 1001 + 10 * k, {279, f - 26, 301, f});
        add(315, 400, f - 38, f + 12, m, 1000 + 10 * k, {317, f - 32, 398, f + 6});
        add(400, 450, f - 38, f + 12, m, 1002 + 10 * k, {414, f - 26, 436, f});
        add(715, 765, f - 38, f + 12, p, 2001 + 10 * k, {729, f - 26, 751, f});
        add(765, 850, f - 38, f + 12, p, 2000 + 10 * k, {767, f - 32, 848, f + 6});
        add(850, 900, f - 38, f + 12, p, 2002 + 10 * k, {864, f - 26, 886, f});
    }
}

// Fills the region list of a screen; false for a screen without regions.
bool build_regions(int screen) {
    // The list is rebuilt on every call, so the enabled flags follow the state of the current
    // frame.
    region_count = 0;
    switch (screen) {
    case hit_screen_plain: break;
    case hit_screen_question: question_regions(); break;
    case hit_screen_hub: hub_regions(); break;
    case hit_screen_results: results_regions(); break;
    case hit_screen_set_panel: set_panel_regions(); break;
    case hit_screen_options: options_regions(); break;
    case hit_screen_shop: shop_regions(); break;
    case hit_screen_media: media_regions(); break;
    default: return false;
    }
    // Every screen ends with the close corner of the full-screen form.
    const int top = screen == hit_screen_results ? shell::state.y_offset : 0;
    add(940, 960, top, top + 14, !quiz::state.ui_hidden && full_screen(), 0,
        {940, top, 960, top + 14}, Action::close);
    return true;
}

// The pointer of the frame: touch overrides the mouse; the highest pressed
// slot of 0..5 wins (slots 6..9 are stored but never used here).
bool read_pointer(int* x, int* y) {
    constexpr int pointer_slots = 6;
    // Scanning down from slot 5 lets the highest down slot win. With no slot down, the mouse
    // position is used and its left button decides the press.
    for (int i = pointer_slots - 1; i >= 0; --i) {
        const shell::TouchSlot& t = shell::state.touch_slots[i];
        if (t.down == 1) {
            *x = t.x;
            *y = t.y;
            return true;
        }
    }
    GetMousePoint(x, y);
    return (GetMouseInput() & MOUSE_INPUT_LEFT) != 0;
}

bool holds(const Region& r, int x, int y) {
    return r.enabled && r.x1 < x && x <= r.x2 && r.y1 < y && y <= r.y2;
}

}  // namespace

void hit_test(int screen) {
    shell::State& s = shell::state;
    // Cleared first, so a frame with no press, or a screen without regions, reports 0 and no
    // highlight.
    s.hit_code = 0;
    s.hover_rect = {};
    int x = 0;
    int y = 0;
    const bool pressed = read_pointer(&x, &y);
    // Counted before the build and whether or not there is a press, so the delay runs in
    // consecutive hub frames; any other screen sets it back to 0.
    s.hub_test_frames = screen == hit_screen_hub ? s.hub_test_frames + 1 : 0;
    if (!build_regions(screen)) return;

    for (int i = 0; i < region_count; ++i) {
        const Region& r = regions[i];
        if (!holds(r, x, y)) continue;
        if (!pressed) {
            s.hover_rect = r.hl;
            continue;
        }
        switch (r.action) {
        // The close corner asks to quit and leaves hit_code at 0.
        case Action::close: s.quit_requested = 1; return;
        case Action::late_media:
            if (s.hub_test_frames > media_button_delay) s.hit_code = r.code;
            return;
        case Action::pitch: s.pitch_pos = y - s.y_offset - pitch_top; break;
        case Action::code: break;
        }
        // The pitch and code actions reach here. The first holding region ends the scan, so a
        // region added earlier wins an overlap.
        s.hit_code = r.code;
        return;
    }
    // A press that no enabled region holds stores hit_question_outside and records x as shot_x on
    // the question screen, and hit_outside elsewhere.
    if (!pressed) return;
    if (screen == hit_screen_question) {
        s.hit_code = hit_question_outside;
        s.shot_x = x;
    } else {
        s.hit_code = hit_outside;
    }
}
