// The ten reel symbols, drawn at any size: 0 the jackpot crown down to 9
// the humble lemon. Precious things first, fruit last, so the order reads
// at a glance.
#pragma once

#include <cairo.h>

namespace art {

constexpr int symbol_count = 10;
// Draws symbol k centred on (cx, cy), fitting a square of side `size`.
void draw_symbol(cairo_t* cr, int k, double cx, double cy, double size);

}  // namespace art
