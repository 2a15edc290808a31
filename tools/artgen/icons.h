// Small white glyphs with an ink edge, drawn centred in a box of side s:
// the media keys, the eye, the speaker, the toggle.
#pragma once

#include <cairo.h>

#include "palette.h"

namespace art {

enum class Icon { play, pause, prev, next, rewind, forward, eye, shrink, speaker, toggle, cross, minus, plus };

void draw_icon(cairo_t* cr, Icon icon, double cx, double cy, double s, Rgb fill = pal::white);

}  // namespace art
