// The logical screen: its size, the offset of the 540-pixel layouts and the
// window's scaling. Set at start-up and when the window form changes.
#pragma once

namespace core {

struct Screen {
    int screen_w = 960;
    int screen_h = 540;            // 540..720, from the monitor's aspect ratio
    int extra_h = 0;               // screen_h - 540
    int y_offset = 0;              // extra_h / 2: every 540-pixel layout is drawn this much lower
    int logical_h = 540;           // height used for vertical scaling; screen_h once the kit runs
    double scale_x = 0;            // logical pixels per window client pixel
    double scale_y = 0;
};

extern Screen screen;

// Logical height for a display of cx x cy pixels: 540 for 16:9, 600 for
// 16:10, 720 for 4:3 and 5:4; a size of 0 in either direction gives 540.
int screen_height_for(int cx, int cy);
// Start-up: screen_h, extra_h and y_offset for a display of cx x cy pixels.
void size_screen_for_display(int cx, int cy);
// Once the kit runs: logical_h becomes screen_h and the scales follow the
// display of cx x cy pixels.
void start_window_scales(int cx, int cy);
// The window's client area is now w x h pixels: the scales follow it.
void follow_window_client(int w, int h);

}  // namespace core
