// The regions a screen offers to the pointer. Each screen keeps its own
// region list beside its step function and adds its regions here when
// hit_test asks for them; hit_test then finds the region under the pointer.
#pragma once

#include "core/frame_input.h"

namespace hit_regions {

enum class Action {
    code,        // store the code
    pitch,       // store the code and pitch_pos
    late_media,  // store the code only after 20 hub frames; earlier a press gives 0
    close,       // quit_requested; hit code stays 0
    unseen,      // store the code; no control is drawn there, so the keys' focus passes it by
};

// A region holds the pointer when x1 < x <= x2 and y1 < y <= y2; `hl` is the
// highlight drawn while the pointer hovers over it.
struct Region {
    int x1, x2, y1, y2;
    bool enabled;
    int code;
    core::Rect hl;
    Action action;
};

void add(int x1, int x2, int y1, int y2, bool enabled, int code, core::Rect hl,
         Action action = Action::code);
// Without a highlight rectangle of its own the region itself is highlighted.
void add(int x1, int x2, int y1, int y2, bool enabled, int code);
// A 50-pixel button whose 22 x 22 highlight sits 14 pixels inside its left and top edges.
void add_button(int x1, int y1, bool enabled, int code, Action action = Action::code);

// Room for the busiest screen (the set panel: 60 weight and 11 costume
// buttons and the close corner) with some to spare; a screen that asks for
// more is reported on standard error and its extra regions are dropped.
constexpr int capacity = 96;

// The routine that adds the regions of `screen` (a hit_screen code).
using Builder = void (*)();
void set_builder(int screen, Builder builder);

}  // namespace hit_regions
