// The one drawing call of every puppet part: the cell's pivot (cx, cy),
// measured in the unmirrored cell, lands on the stage point (x, y); the cell
// is scaled and turned about it and mirrored about its centre when facing
// left. Stage y gets y_offset.
#pragma once

#include "core/screen.h"
#include "kit/kit.h"

inline void draw_rig_cell(double x, double y, double cx, double cy, double scale, double angle, int handle,
                          int facing) {
    DrawRotaGraph2F(static_cast<float>(x), static_cast<float>(y + core::screen.y_offset), static_cast<float>(cx),
                    static_cast<float>(cy), scale, angle, handle, TRUE, facing == -1 ? TRUE : FALSE);
}
