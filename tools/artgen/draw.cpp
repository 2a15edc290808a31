/*
 * Shared path builders and painters for the house style, all drawing on the caller's cairo
 * context. Each builder opens and closes its own sub-path, so calls in a row add up to one
 * compound path. Painters act on the current path: shade and flat keep it so an outline can
 * follow, while outline, ink_line, gloss and glow clear it. Composites such as panel, inset and
 * round_button chain build, fill and outline in that order.
 */
#include "draw.h"

#include <cmath>

namespace art {

void set(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void round_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Caps the radius at half the shorter side so opposite corners never overlap; w 20, h 10, r 8
    // gives r 5, making the short ends full semicircles.
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    // Corners run clockwise from the top-right; each arc is joined to the previous one by a
    // straight segment, so the four arcs alone produce the sides.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_new_sub_path(cr);
    // A scaled unit circle gives the ellipse; restoring before the path is painted keeps a later
    // stroke width from being stretched by rx and ry.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Vertices alternate outer and inner radius every π/points, starting straight up plus
        // turn; 5 points give 10 vertices 36° apart.
        const double a = -M_PI / 2 + turn + i * M_PI / points;
        const double r = i % 2 ? r_in : r_out;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    // With s 30 the tip lies 27 below cy and the top notch 10.5 above it.
    cairo_move_to(cr, cx, cy + 0.9 * s);
    cairo_curve_to(cr, cx - 1.3 * s, cy + 0.1 * s, cx - 0.9 * s, cy - 0.95 * s, cx, cy - 0.35 * s);
    cairo_curve_to(cr, cx + 0.9 * s, cy - 0.95 * s, cx + 1.3 * s, cy + 0.1 * s, cx, cy + 0.9 * s);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, const double* xy, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(cr);
}

void shade(cairo_t* cr, Rgb base, double strength) {
    double x0, y0, x1, y1;
    // The gradient spans the path's own top and bottom, so the shading follows the shape wherever
    // it sits.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    // strength scales both ends: at 1.0 the top lightens by 0.28 and the bottom darkens by 0.2,
    // while panel's 0.6 gives 0.168 and 0.12.
    const Rgb top = lighten(base, 0.28 * strength);
    const Rgb low = darken(base, 0.2 * strength);
    cairo_pattern_add_color_stop_rgb(p, 0.0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, low.r, low.g, low.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void outline(cairo_t* cr, double width) {
    set(cr, pal::ink);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void body(cairo_t* cr, Rgb base, double width) {
    // Fill comes before stroke so the ink edge lies over the fill at its full width.
    shade(cr, base);
    outline(cr, width);
}

void flat(cairo_t* cr, Rgb c, double alpha) {
    set(cr, c, alpha);
    cairo_fill_preserve(cr);
}

void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    cairo_save(cr);
    ellipse(cr, x + w * 0.36, y + h * 0.28, w * 0.26, h * 0.16);
    // White fades from alpha to transparent between 12% and 44% of the box height, across the
    // highlight ellipse.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + h * 0.12, 0, y + h * 0.44);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r0, double r1, Rgb c, double alpha) {
    // Inside r0 the pattern holds the first stop at full alpha; filling only the r1 circle limits
    // the paint to the fade.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    circle(cr, cx, cy, r1);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void panel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base, double width) {
    round_rect(cr, x, y, w, h, r);
    shade(cr, base, 0.6);
    outline(cr, width);
    // The rim sits width + 1.5 px inside the edge: with width 5 it is inset 6.5 px, and its radius
    // shrinks by the same amount but never below 2.
    const double in = width + 1.5;
    round_rect(cr, x + in, y + in, w - 2 * in, h - 2 * in, std::fmax(r - in, 2));
    set(cr, lighten(base, 0.45), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void inset(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base) {
    round_rect(cr, x, y, w, h, r);
    flat(cr, base);
    cairo_save(cr);
    // The clip keeps the top shadow, black at 0.45 fading out over min(h, 14) px, inside the
    // window; restoring drops the clip so the later outline stroke is not cut in half.
    cairo_clip_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + std::fmin(h, 14));
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    outline(cr, 2);
}

void round_button(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    // A 35% ink disc 2 px lower gives the button a drop shadow.
    circle(cr, cx, cy + 2, r);
    set(cr, pal::ink, 0.35);
    cairo_fill(cr);
    circle(cr, cx, cy, r);
    body(cr, base, line::mid);
    gloss(cr, cx - r, cy - r, 2 * r, 2 * r);
}

void arrow(cairo_t* cr, double cx, double cy, double s, int dir, Rgb base) {
    // The tip sits 0.6 s ahead of the centre in dir, and the base 0.45 s behind it.
    const double xy[] = {cx + dir * s * 0.6, cy, cx - dir * s * 0.45, cy - s * 0.62,
                         cx - dir * s * 0.45, cy + s * 0.62};
    polygon(cr, xy, 3);
    body(cr, base, 2);
}

void ink_line(cairo_t* cr, Rgb c, double width, double ink_width) {
    set(cr, pal::ink);
    cairo_set_line_width(cr, ink_width);
    // The wide ink stroke goes first and keeps the path, so the narrower colour stroke reuses it
    // and leaves an ink edge on each side.
    cairo_stroke_preserve(cr);
    set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace art
