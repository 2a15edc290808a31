// A pictogram and a short name for each of the eleven costume kinds, for
// the costume board's buttons.
#pragma once

#include <cairo.h>

namespace art {

constexpr int kind_count = 11;
const char* kind_name(int kind);
void draw_kind_icon(cairo_t* cr, int kind, double cx, double cy, double size);

}  // namespace art
