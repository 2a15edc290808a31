// The pointer against the hit regions of each screen. A region holds the
// pointer when x1 < x <= x2 and y1 < y <= y2 (left and top edges excluded).
// A press stores the first holding region's code; without a press the last
// holding region's highlight becomes hover_rect. While the keys' focus shows,
// it stands in for the pointer.
#include <cstdio>

#include "core/focus.h"
#include "core/hit_regions.h"
#include "core/input.h"
#include "core/stage_cover.h"
#include "core/screen.h"
#include "core/frame_input.h"
#include "core/window_form.h"
#include "kit/kit.h"

namespace hit_regions {

namespace {

Region regions[capacity];
int region_count = 0;
bool overflow_reported = false;

// The screens with regions: their codes and the routines that add them.
struct Screen {
    int code;
    Builder builder;
};
Screen screens[] = {
    {hit_screen::question, nullptr}, {hit_screen::hub, nullptr},
    {hit_screen::results, nullptr},  {hit_screen::set_panel, nullptr},
    {hit_screen::options, nullptr},  {hit_screen::shop, nullptr},
    {hit_screen::media, nullptr},
};

constexpr int pitch_top = 369;      // pitch_pos = y - y_offset - 369
constexpr int media_button_delay = 20;

bool full_screen() { return core::window_form.window_mode > 0; }

// Fills the region list of a screen; false for a screen without regions.
bool build_regions(int screen) {
    region_count = 0;
    if (screen != hit_screen::plain) {
        Builder builder = nullptr;
        bool known = false;
        for (const Screen& s : screens)
            if (s.code == screen) {
                builder = s.builder;
                known = true;
            }
        if (!known) return false;
        if (builder) builder();
    }
    // Every screen ends with the close corner of the full-screen form.
    const int top = screen == hit_screen::results ? core::screen.y_offset : 0;
    add(940, 960, top, top + 14, !core::stage_cover.ui_hidden && full_screen(), 0,
        {940, top, 960, top + 14}, Action::close);
    return true;
}

// The pointer of the frame: touch overrides the mouse; the highest pressed
// slot of 0..5 wins (slots 6..9 are stored but never used here).
bool read_pointer(int* x, int* y) {
    constexpr int pointer_slots = 6;
    for (int i = pointer_slots - 1; i >= 0; --i) {
        const core::TouchSlot& t = core::frame_input.touch_slots[i];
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

// A press on region r at height y: its code, or what its action gives instead.
void press(const Region& r, int y) {
    switch (r.action) {
    case Action::close: core::window_form.quit_requested = 1; return;
    case Action::late_media:
        if (core::frame_input.hub_test_frames > media_button_delay) core::frame_input.hit_code = r.code;
        return;
    case Action::pitch: core::frame_input.pitch_pos = y - core::screen.y_offset - pitch_top; break;
    case Action::code:
    case Action::unseen: break;
    }
    core::frame_input.hit_code = r.code;
}

}  // namespace

void add(int x1, int x2, int y1, int y2, bool enabled, int code, core::Rect hl, Action action) {
    if (region_count < capacity) {
        regions[region_count++] = {x1, x2, y1, y2, enabled, code, hl, action};
    } else if (!overflow_reported) {
        overflow_reported = true;
        std::fprintf(stderr, "reelwise: a screen has more than %d hit regions; the rest are ignored\n",
                     capacity);
    }
}

void add(int x1, int x2, int y1, int y2, bool enabled, int code) {
    add(x1, x2, y1, y2, enabled, code, {x1, y1, x2, y2});
}

void add_button(int x1, int y1, bool enabled, int code, Action action) {
    add(x1, x1 + 50, y1, y1 + 50, enabled, code, {x1 + 14, y1 + 14, x1 + 36, y1 + 36}, action);
}

void set_builder(int screen, Builder builder) {
    for (Screen& s : screens)
        if (s.code == screen) s.builder = builder;
}

}  // namespace hit_regions

void hit_test(int screen) {
    using namespace hit_regions;
    core::frame_input.hit_code = 0;
    core::frame_input.hover_rect = {};
    int x = 0;
    int y = 0;
    const bool pressed = read_pointer(&x, &y);
    core::frame_input.hub_test_frames = screen == hit_screen::hub ? core::frame_input.hub_test_frames + 1 : 0;
    const bool known = build_regions(screen);
    const int focused = core::place_focus(screen, regions, known ? region_count : 0);
    if (!known) return;

    // While the keys hold the focus the pointer stands idle (moving it would
    // have hidden the focus): Enter presses the focused region, else it shows
    // as hovered.
    if (focused >= 0) {
        const Region& r = regions[focused];
        if (core::focus.enter_taken) press(r, (r.y1 + r.y2) / 2);
        else core::frame_input.hover_rect = r.hl;
        return;
    }

    for (int i = 0; i < region_count; ++i) {
        const Region& r = regions[i];
        if (!holds(r, x, y)) continue;
        if (!pressed) {
            core::frame_input.hover_rect = r.hl;
            continue;
        }
        press(r, y);
        return;
    }
    if (!pressed) return;
    if (screen == hit_screen::question) {
        core::frame_input.hit_code = hit::question_outside;
        core::frame_input.shot_x = x;
    } else {
        core::frame_input.hit_code = hit::outside;
    }
}
