// The shop's capsules, one colour per tier (1 blue, 2 green, 3 purple,
// 4 gold for the pets), shared by the shop, the menu pad pop-up and the
// present celebration.
#pragma once

#include <cairo.h>

#include "palette.h"

namespace art {

Rgb tier_colour(int tier);
// A closed capsule of radius r centred on (cx, cy).
void draw_capsule(cairo_t* cr, int tier, double cx, double cy, double r);
// The two halves of an opened capsule: the back (drawn behind a prize) and
// the front rim (drawn over it).
void draw_capsule_back(cairo_t* cr, double cx, double cy, double r);
void draw_capsule_front(cairo_t* cr, double cx, double cy, double r);

}  // namespace art
