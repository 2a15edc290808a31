/*
 * Draws a gold coin of radius r: rim, inner disc, star and gloss, with outlines r/12 wide held
 * between 1 and line::big.
 */
#include "coin.h"

#include <algorithm>

#include "draw.h"

namespace art {

void draw_coin(cairo_t* cr, double cx, double cy, double r) {
    const double w = std::clamp(r / 12, 1.0, line::big);
    circle(cr, cx, cy, r);
    body(cr, pal::gold, w);
    circle(cr, cx, cy, r * 0.74);
    body(cr, pal::yellow, w * 0.7);
    star(cr, cx, cy + r * 0.04, r * 0.42, r * 0.18, 5);
    body(cr, pal::gold, w * 0.6);
    gloss(cr, cx - r, cy - r, 2 * r, 2 * r, 0.6);
}

}  // namespace art
