// The focus of the keyboard and the game controller: the arrow keys (the
// d-pad) walk a frame over the controls of the screen that takes input, and
// Enter (Start) on it presses that control as a click would, press on the
// way down and release on the way up. It is hidden until the first arrow,
// hides again when the mouse moves, its button goes down, a finger touches
// or another answer key goes down, and starts afresh on another screen.
#pragma once

#include "core/frame_input.h"
#include "core/hit_regions.h"

namespace core {

enum class FocusStep { none, up, down, left, right };

struct Focus {
    int screen = -1;           // the hit screen whose controls the focus walks; -1 none yet
    int code = 0;              // hit code of the focused control; 0 none yet
    bool shown = false;
    bool placed = false;       // this frame's hit test of its screen placed it: it is drawn
    bool placed_before = false;  // the last frame placed it: Enter goes to the focus
    Rect frame;                // the focused control's highlight rectangle
    FocusStep step = FocusStep::none;  // the arrow that went down this frame
    bool arrows_down[4] = {};  // up, down, left, right as the last frame read them
    bool enter_down = false;
    bool enter_taken = false;  // Enter went down on the focus: no screen sees it until it is let go
    bool other_key_down = false;  // another answer key was down in the last frame
    int mouse_x = 0;           // where the mouse stood when the focus appeared
    int mouse_y = 0;
};

extern Focus focus;

// Once a frame, right after the keys are read: the arrow that went down,
// whether the pointer or another key took over, and Enter taken from the
// key table while it presses the focus.
void read_focus_keys();

// Where the focus stands among the regions that hit_test(screen) has built
// this frame: the index of the focused region, or -1 when the focus is not
// on this screen or hidden. Moves it by this frame's arrow.
int place_focus(int screen, const hit_regions::Region* regions, int count);

// A screen that closes itself on a press (a purchase) takes the focus away.
void drop_focus();

// The frame around the focused control, over everything else; called last
// in the frame.
void draw_focus();

void reset_focus();

}  // namespace core
