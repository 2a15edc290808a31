// The logical screen follows the display: 960 wide, 540..720 high after the
// monitor's aspect ratio, and the scales from window pixels to logical ones.
#include "core/screen.h"
#include "core/stage_layout.h"

namespace core {

namespace {

constexpr int min_screen_h = stage::stage_w * 9 / 16;  // 540
constexpr int max_screen_h = stage::stage_w * 3 / 4;   // 720

// A side of `least` pixels or fewer leaves its scale as it was.
void scale_to(int w, int h, int least) {
    if (w > least) screen.scale_x = static_cast<double>(stage::stage_w) / w;
    if (h > least) screen.scale_y = static_cast<double>(screen.logical_h) / h;
}

}  // namespace

int screen_height_for(int cx, int cy) {
    if (cx <= 0 || cy <= 0) return min_screen_h;
    int h = static_cast<int>(static_cast<double>(cy) / cx * stage::stage_w);
    if (h < min_screen_h) h = min_screen_h;
    if (h > max_screen_h) h = max_screen_h;
    return h;
}

void size_screen_for_display(int cx, int cy) {
    screen.screen_h = screen_height_for(cx, cy);
    screen.extra_h = screen.screen_h - min_screen_h;
    screen.y_offset = screen.extra_h / 2;
}

void start_window_scales(int cx, int cy) {
    screen.logical_h = screen.screen_h;
    scale_to(cx, cy, 0);
}

// A minimised window reports a client area of a pixel or none.
void follow_window_client(int w, int h) { scale_to(w, h, 1); }

}  // namespace core
