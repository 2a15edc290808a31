// The gold coin, shared by the coin sprite, the plates' coin icon and the
// sample pictures.
#pragma once

#include <cairo.h>

namespace art {

void draw_coin(cairo_t* cr, double cx, double cy, double r);

}  // namespace art
