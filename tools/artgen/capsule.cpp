/*
 * Draws capsules from cairo paths at any radius: a closed one with a tier colour and tier stars,
 * and an opened one split into a back half and a front rim, so a prize can be drawn between the
 * two.
 */
#include "capsule.h"

#include <cmath>

#include "draw.h"

namespace art {

Rgb tier_colour(int tier) {
    const Rgb colours[] = {pal::sky, pal::mint, pal::purple, pal::yellow};
    // (tier - 1) & 3 wraps: tier 1 is sky, tier 4 is yellow and tier 5 is sky again.
    return colours[(tier - 1) & 3];
}

void draw_capsule(cairo_t* cr, int tier, double cx, double cy, double r) {
    const Rgb c = tier_colour(tier);
    circle(cr, cx, cy + r * 0.08, r);
    set(cr, pal::ink, 0.3);
    cairo_fill(cr);
    cairo_new_path(cr);
    // From pi to 2pi is the upper half, because cairo's y grows downwards; the lower half follows
    // in cream.
    cairo_arc(cr, cx, cy, r, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    body(cr, c, line::mid);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, M_PI);
    cairo_close_path(cr);
    body(cr, pal::cream, line::mid);
    round_rect(cr, cx - r * 1.02, cy - r * 0.1, r * 2.04, r * 0.2, r * 0.1);
    body(cr, darken(c, 0.2), 1.5);
    gloss(cr, cx - r, cy - r, 2 * r, 2 * r, 0.7);
    for (int i = 0; i < tier; ++i) {
        // Stars sit 0.38r apart, centred on cx: for tier 3 the offsets are -0.38r, 0 and 0.38r.
        const double x = cx + (i - (tier - 1) / 2.0) * r * 0.38;
        star(cr, x, cy + r * 0.5, r * 0.17, r * 0.07, 5);
        body(cr, tier == 4 ? pal::gold : c, 1.2);
    }
}

void draw_capsule_back(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + r * 0.1, r, 0, M_PI);
    cairo_close_path(cr);
    body(cr, darken(pal::cream, 0.15), line::mid);
    glow(cr, cx, cy, r * 0.2, r * 1.3, pal::yellow, 0.6);
}

void draw_capsule_front(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + r * 0.1, r, 0.15, M_PI - 0.15);
    // Running back along a smaller arc raised by 0.25r closes a crescent-shaped rim.
    cairo_arc_negative(cr, cx, cy + r * 0.1 - r * 0.25, r * 0.92, M_PI - 0.45, 0.45);
    cairo_close_path(cr);
    body(cr, pal::cream, line::mid);
    for (int i = 0; i < 3; ++i) {
        star(cr, cx + (i - 1) * r * 0.9, cy - r * (0.9 + 0.15 * (i % 2)), r * 0.2, r * 0.07, 4);
        flat(cr, pal::yellow);
        cairo_new_path(cr);
    }
}

}  // namespace art
