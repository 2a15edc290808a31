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

}  // namespace core
