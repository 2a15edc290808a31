// The focus frame: a bright band between two dark lines around the focused
// control, so that it reads on the dark panels and on light pictures alike.
#include <algorithm>

#include "core/focus.h"
#include "core/screen.h"
#include "kit/kit.h"

namespace core {

namespace {

constexpr int margin = 5;     // the frame stands this far outside the control's highlight
constexpr int least_size = 42;  // a small highlight marks the middle of a larger button
constexpr int band = 3;       // bright lines between the dark ones

// One side of the frame: the highlight's span grown by the margin, and to
// the least size about its middle.
void grow(int& lo, int& hi) {
    lo -= margin;
    hi += margin;
    const int lack = least_size - (hi - lo);
    if (lack <= 0) return;
    lo -= lack / 2;
    hi += lack - lack / 2;
}

}  // namespace

void draw_focus() {
    const Focus& f = focus;
    if (!f.shown || !f.placed) return;
    Rect r = f.frame;
    grow(r.x1, r.x2);
    grow(r.y1, r.y2);
    // Kept inside the screen: the hub's rows reach past its left edge.
    const int x1 = std::max(r.x1, 0);
    const int y1 = std::max(r.y1, 0);
    const int x2 = std::min(r.x2, screen.screen_w);
    const int y2 = std::min(r.y2, screen.screen_h);
    const KitColor dark = GetColor(16, 16, 16);
    const KitColor bright = GetColor(255, 208, 32);
    for (int i = 0; i <= band + 1; ++i)
        DrawBox(x1 + i, y1 + i, x2 - i, y2 - i, i == 0 || i == band + 1 ? dark : bright, FALSE);
}

}  // namespace core
