// Shapes and the house style: a shaded fill (lighter at the top, darker at
// the bottom), an ink outline, and a soft gloss on round things.
#pragma once

#include <cairo.h>

#include "palette.h"

namespace art {

void set(cairo_t* cr, Rgb c, double alpha = 1.0);

// Paths: each starts a new sub-path, so several make one compound path
// (holes with the even-odd rule).
void round_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points,
          double turn = 0.0);
void heart(cairo_t* cr, double cx, double cy, double size);
void polygon(cairo_t* cr, const double* xy, int points);

// Fills the current path with the house shading of `base` between the
// path's top and bottom, keeps the path.
void shade(cairo_t* cr, Rgb base, double strength = 1.0);
// Ink outline of the current path; clears the path.
void outline(cairo_t* cr, double width);
// shade + outline: the standard way to paint any solid shape.
void body(cairo_t* cr, Rgb base, double width);
// A line of colour c and `width` over a wider ink line; clears the path.
void ink_line(cairo_t* cr, Rgb c, double width, double ink_width);
// A flat fill of the current path, path kept.
void flat(cairo_t* cr, Rgb c, double alpha = 1.0);
// A soft white highlight in the upper-left of a box.
void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.45);
// A glow: radial light of colour c fading out from radius r0 to r1.
void glow(cairo_t* cr, double cx, double cy, double r0, double r1, Rgb c, double alpha);

// A raised panel: rounded body with a lighter inner rim.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base,
           double width = line::big);
// A sunken window (dark, inner shadow at the top).
void inset(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base);
// A round push button with a symbol area; returns nothing, draws at centre.
void round_button(cairo_t* cr, double cx, double cy, double r, Rgb base);
// Arrow triangles pointing left (dir -1) or right (+1), centred.
void arrow(cairo_t* cr, double cx, double cy, double size, int dir, Rgb base);

}  // namespace art
