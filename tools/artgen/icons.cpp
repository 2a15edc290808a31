/*
 * Draws one glyph centred at (cx, cy), measured in units u of a tenth of the box side. Each case
 * builds a path and paints it with ink_fill, an ink edge under the fill, or ink_line, a
 * fill-coloured stroke over a wider ink one. save, restore and a fresh path keep the caller's
 * source, line width and any leftover path out of the glyph.
 */
#include "icons.h"

#include <cmath>

#include "draw.h"

namespace art {

namespace {

// Paints the current path white over a thick ink edge.
void ink_fill(cairo_t* cr, Rgb fill, double edge) {
    set(cr, pal::ink);
    cairo_set_line_width(cr, edge);
    // The stroke is centred on the edge and the fill then covers its inner half, so edge 3 leaves
    // a 1.5 px ink rim.
    cairo_stroke_preserve(cr);
    set(cr, fill);
    cairo_fill(cr);
}

void triangle(cairo_t* cr, double x, double y, double s, int dir) {
    // Tip at x + dir·s/2 and base at x − dir·s/2, so dir −1 mirrors it; the base is 1.1 s tall.
    const double t[] = {x + dir * s * 0.5, y, x - dir * s * 0.5, y - s * 0.55, x - dir * s * 0.5, y + s * 0.55};
    polygon(cr, t, 3);
}

}  // namespace

void draw_icon(cairo_t* cr, Icon icon, double cx, double cy, double s, Rgb fill) {
    cairo_save(cr);
    cairo_new_path(cr);
    const double u = s / 10.0;
    switch (icon) {
        case Icon::play:
            triangle(cr, cx + u * 0.5, cy, 7 * u, 1);
            ink_fill(cr, fill, 3);
            break;
        case Icon::pause:
            // Both bars share one path, so a single ink_fill edges both; each is 2.2 u wide with a
            // 2 u gap between them.
            cairo_rectangle(cr, cx - 3.2 * u, cy - 3.6 * u, 2.2 * u, 7.2 * u);
            cairo_rectangle(cr, cx + 1.0 * u, cy - 3.6 * u, 2.2 * u, 7.2 * u);
            ink_fill(cr, fill, 3);
            break;
        case Icon::prev:
        case Icon::next: {
            // d mirrors the layout: next points right and puts its bar at cx + 2.6 u.
            const int d = icon == Icon::next ? 1 : -1;
            triangle(cr, cx - d * 0.6 * u, cy, 5.5 * u, d);
            cairo_rectangle(cr, cx + d * 2.6 * u - 0.9 * u, cy - 3 * u, 1.8 * u, 6 * u);
            ink_fill(cr, fill, 3);
            break;
        }
        case Icon::rewind:
        case Icon::forward: {
            const int d = icon == Icon::forward ? 1 : -1;
            // Two triangles 3.6 u apart overlap and are edged and filled as one path.
            triangle(cr, cx - d * 1.8 * u, cy, 4.4 * u, d);
            triangle(cr, cx + d * 1.8 * u, cy, 4.4 * u, d);
            ink_fill(cr, fill, 3);
            break;
        }
        case Icon::eye:
            cairo_move_to(cr, cx - 4.5 * u, cy);
            cairo_curve_to(cr, cx - 2 * u, cy - 4 * u, cx + 2 * u, cy - 4 * u, cx + 4.5 * u, cy);
            cairo_curve_to(cr, cx + 2 * u, cy + 4 * u, cx - 2 * u, cy + 4 * u, cx - 4.5 * u, cy);
            cairo_close_path(cr);
            ink_fill(cr, fill, 3);
            // ink_fill cleared the outline path, so the pupil is a separate solid ink disc.
            circle(cr, cx, cy, 1.7 * u);
            set(cr, pal::ink);
            cairo_fill(cr);
            break;
        case Icon::shrink:
            cairo_rectangle(cr, cx - 4 * u, cy - 3 * u, 8 * u, 6 * u);
            // Here the widths are in pixels, not u, so the frame's line does not grow with s.
            ink_line(cr, fill, 1.8, 1.8 + 3);
            cairo_rectangle(cr, cx - 1 * u, cy - 0.5 * u, 4 * u, 3 * u);
            ink_fill(cr, fill, 2);
            break;
        case Icon::speaker: {
            const double body_[] = {cx - 4.5 * u, cy - 1.6 * u, cx - 2.5 * u, cy - 1.6 * u, cx + 0.5 * u, cy - 4.2 * u,
                                    cx + 0.5 * u, cy + 4.2 * u, cx - 2.5 * u, cy + 1.6 * u, cx - 4.5 * u, cy + 1.6 * u};
            polygon(cr, body_, 6);
            ink_fill(cr, fill, 3);
            for (int i = 1; i <= 2; ++i) {
                cairo_new_sub_path(cr);
                // Arcs of radius 1.8 u and 3.6 u span ±0.8 rad; each is stroked on its own because
                // ink_line clears the path.
                cairo_arc(cr, cx + 0.8 * u, cy, 1.8 * u * i, -0.8, 0.8);
                ink_line(cr, fill, 1.8, 1.8 + 3);
            }
            break;
        }
        case Icon::toggle:
            // An open arc that ends at the right, where the arrowhead is placed.
            cairo_arc(cr, cx, cy, 3.5 * u, 0.6, 2 * M_PI - 0.3);
            ink_line(cr, fill, 2.2, 2.2 + 3);
            triangle(cr, cx + 3.6 * u, cy - 1.4 * u, 3 * u, 1);
            ink_fill(cr, fill, 2);
            break;
        case Icon::cross:
            cairo_move_to(cr, cx - 3 * u, cy - 3 * u);
            cairo_line_to(cr, cx + 3 * u, cy + 3 * u);
            cairo_move_to(cr, cx + 3 * u, cy - 3 * u);
            cairo_line_to(cr, cx - 3 * u, cy + 3 * u);
            // Unlike the other strokes, the cross's width scales with u, plus a fixed 3 px of ink.
            ink_line(cr, fill, 1.6 * u, 1.6 * u + 3);
            break;
        case Icon::minus:
            cairo_rectangle(cr, cx - 3.6 * u, cy - 1.1 * u, 7.2 * u, 2.2 * u);
            ink_fill(cr, fill, 3);
            break;
        case Icon::plus:
            cairo_rectangle(cr, cx - 3.6 * u, cy - 1.1 * u, 7.2 * u, 2.2 * u);
            cairo_rectangle(cr, cx - 1.1 * u, cy - 3.6 * u, 2.2 * u, 7.2 * u);
            ink_fill(cr, fill, 3);
            cairo_rectangle(cr, cx - 3.6 * u, cy - 1.1 * u, 7.2 * u, 2.2 * u);
            set(cr, fill);
            cairo_fill(cr);
            break;
    }
    cairo_restore(cr);
}

}  // namespace art
