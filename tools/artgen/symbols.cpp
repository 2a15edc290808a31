/*
 * Draws the reel symbols with cairo. draw_symbol picks one painter by index from a fixed table,
 * moves the origin to the requested centre and scales the canvas so a 100 unit box fills the
 * requested size. Each painter builds paths in that box and fills or strokes them with the draw.h
 * helpers, usually layering a body, inner details and a white sparkle or gloss. The caller's
 * transform is saved and restored around each painter, so symbols can be drawn one after another
 * on the same context.
 */
#include "symbols.h"

#include <cmath>

#include "draw.h"
#include "text.h"

namespace art {

namespace {

// Each symbol is drawn in a 100 x 100 box centred on the origin.
void crown(cairo_t* cr) {
    // Twelve thin wedges, one every 30 degrees (i * pi/6) and 0.24 radians wide, radiate to radius
    // 50 behind the crown. They are all filled together at half opacity after the loop.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, 50, a - 0.12, a + 0.12);
        cairo_close_path(cr);
    }
    set(cr, pal::yellow, 0.5);
    cairo_fill(cr);
    // Seven points as x, y pairs: the two bottom corners, then the alternating spikes and dips of
    // the crown top, with the highest spike at (0, -30).
    const double shape[] = {-34, 24, -38, -20, -18, 2, 0, -30, 18, 2, 38, -20, 34, 24};
    polygon(cr, shape, 7);
    body(cr, pal::gold, line::mid);
    round_rect(cr, -36, 18, 72, 14, 4);
    body(cr, pal::yellow, line::mid);
    const Rgb gems[] = {pal::red, pal::sky, pal::red};
    for (int i = 0; i < 3; ++i) {
        circle(cr, -20 + 20 * i, 25, 4.5);
        body(cr, gems[i], 1.5);
    }
    // Balls on the three tips: i = -1, 0 and 1 give x -38, 0 and 38. The middle ball is raised to
    // y -32 so it sits on the taller centre spike.
    for (int i = -1; i <= 1; ++i) {
        circle(cr, i * 38, i == 0 ? -32 : -22, 5);
        body(cr, pal::yellow, 1.5);
    }
    star(cr, 36, -36, 9, 2.5, 4);
    flat(cr, pal::white);
    cairo_new_path(cr);
}

void diamond(cairo_t* cr) {
    // The gem outline: the flat table from (-18, -30) to (18, -30), the girdle corners at y -12
    // and the point at (0, 34).
    const double gem[] = {-32, -12, -18, -30, 18, -30, 32, -12, 0, 34};
    polygon(cr, gem, 5);
    body(cr, pal::sky, line::mid);
    // The lower pavilion triangle, shaded with translucent blue over the sky body.
    const double facet[] = {-32, -12, 32, -12, 0, 34};
    polygon(cr, facet, 3);
    set(cr, pal::blue, 0.35);
    cairo_fill(cr);
    // Facet lines run from the table corners down to the point and across the girdle, and are
    // stroked as one ink path.
    cairo_move_to(cr, -18, -30);
    cairo_line_to(cr, -10, -12);
    cairo_line_to(cr, 0, 34);
    cairo_line_to(cr, 10, -12);
    cairo_line_to(cr, 18, -30);
    cairo_move_to(cr, -32, -12);
    cairo_line_to(cr, 32, -12);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    star(cr, -26, -30, 10, 2.5, 4);
    flat(cr, pal::white);
    cairo_new_path(cr);
}

void trophy(cairo_t* cr) {
    cairo_new_path(cr);
    // Left handle: a half circle from pi/2 to 3pi/2 passes through the left side. The right handle
    // runs negatively from pi/2 to -pi/2 so it bulges right. new_sub_path stops the two arcs being
    // joined by a line.
    cairo_arc(cr, -26, -14, 11, M_PI / 2, 3 * M_PI / 2);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 26, -14, 11, M_PI / 2, -M_PI / 2);
    ink_line(cr, pal::gold, 3.5, 7);
    // Cup bowl: a flat rim at y -28 curves in to a stem 12 wide that ends at y 22, on top of the
    // base plate.
    cairo_move_to(cr, -26, -28);
    cairo_line_to(cr, 26, -28);
    cairo_curve_to(cr, 26, 0, 14, 10, 6, 12);
    cairo_line_to(cr, 6, 22);
    cairo_line_to(cr, -6, 22);
    cairo_line_to(cr, -6, 12);
    cairo_curve_to(cr, -14, 10, -26, 0, -26, -28);
    cairo_close_path(cr);
    body(cr, pal::yellow, line::mid);
    round_rect(cr, -18, 22, 36, 12, 3);
    body(cr, pal::brown, line::mid);
    star(cr, 0, -12, 9, 4, 5);
    flat(cr, pal::white, 0.8);
    cairo_new_path(cr);
}

void gold_star(cairo_t* cr) {
    star(cr, 0, 3, 36, 15, 5);
    body(cr, pal::yellow, line::mid);
    circle(cr, -8, 2, 3);
    circle(cr, 8, 2, 3);
    flat(cr, pal::ink);
    cairo_new_path(cr);
    // Smile: cairo's y axis points down, so the arc from 0.2 to pi - 0.2 radians runs through the
    // bottom of the circle, below the eyes.
    cairo_arc(cr, 0, 9, 6, 0.2, M_PI - 0.2);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void bell(cairo_t* cr) {
    cairo_new_path(cr);
    // Bell outline: a flared lip from (-30, 22) to (30, 22), with sides drawing in to a dome whose
    // curve tops out at y -27.
    cairo_move_to(cr, -30, 22);
    cairo_curve_to(cr, -24, 14, -24, 8, -22, -6);
    cairo_curve_to(cr, -20, -34, 20, -34, 22, -6);
    cairo_curve_to(cr, 24, 8, 24, 14, 30, 22);
    cairo_close_path(cr);
    body(cr, pal::gold, line::mid);
    // The clapper sits under the lip and the hanging loop on top of the dome.
    circle(cr, 0, 26, 7);
    body(cr, pal::brown, 2);
    circle(cr, 0, -31, 4);
    body(cr, pal::gold, 2);
    gloss(cr, -22, -30, 40, 50, 0.6);
}

void big_heart(cairo_t* cr) {
    heart(cr, 0, 2, 34);
    body(cr, pal::coral, line::mid);
    gloss(cr, -30, -30, 40, 40, 0.6);
}

void clover(cairo_t* cr) {
    // The stem is drawn first, so the leaves drawn after it cover its upper end.
    cairo_move_to(cr, 2, 6);
    cairo_curve_to(cr, 6, 20, 12, 28, 18, 34);
    ink_line(cr, pal::green, 3.5, 7);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        // Each leaf is a heart placed 14 units out and rotated by 45 + 90*i degrees, so the four
        // leaves form an X.
        cairo_rotate(cr, i * M_PI / 2 + M_PI / 4);
        heart(cr, 0, -14, 13);
        body(cr, pal::mint, line::mid);
        cairo_restore(cr);
    }
}

void cherries(cairo_t* cr) {
    // Two stems meet at (10, -32). They are stroked before the leaf and the fruit so that these
    // cover the stem ends.
    cairo_move_to(cr, -14, 14);
    cairo_curve_to(cr, -10, -10, 0, -24, 10, -32);
    cairo_move_to(cr, 16, 18);
    cairo_curve_to(cr, 14, -4, 12, -20, 10, -32);
    ink_line(cr, pal::green, 3, 6);
    ellipse(cr, 18, -30, 12, 6);
    body(cr, pal::mint, 2);
    // The cherries are centred at x -14 and 16 with radius 15 around y 20. Each gloss box starts
    // at the fruit's top-left corner (x - 15, 5).
    for (const double x : {-14.0, 16.0}) {
        circle(cr, x, 20, 15);
        body(cr, pal::red, line::mid);
        gloss(cr, x - 15, 5, 30, 30, 0.6);
    }
}

void orange_fruit(cairo_t* cr) {
    circle(cr, 0, 4, 30);
    body(cr, pal::orange, line::mid);
    for (int i = 0; i < 6; ++i) {
        // Six dimples on a ring of radius 14 around (0, 8), spaced 60 degrees apart and offset by
        // 0.4 radians.
        const double a = i * M_PI / 3 + 0.4;
        circle(cr, 14 * std::cos(a), 8 + 14 * std::sin(a), 1.6);
        set(cr, darken(pal::orange, 0.25));
        cairo_fill(cr);
    }
    ellipse(cr, 8, -28, 11, 5);
    body(cr, pal::green, 2);
    gloss(cr, -28, -26, 50, 50, 0.5);
}

void lemon(cairo_t* cr) {
    cairo_save(cr);
    // Cairo records paths in device space, so the tilted ellipse keeps its tilt after the restore.
    // Restoring before body means the stroke is drawn with the unrotated transform.
    cairo_rotate(cr, -0.35);
    ellipse(cr, 0, 0, 34, 22);
    cairo_restore(cr);
    body(cr, pal::yellow, line::mid);
    ellipse(cr, -30, 12, 6, 4);
    body(cr, pal::yellow, 2);
    gloss(cr, -30, -22, 50, 40, 0.55);
}

}  // namespace

// k must lie in 0..symbol_count-1, since it indexes the painter table directly.
void draw_symbol(cairo_t* cr, int k, double cx, double cy, double size) {
    using Painter = void (*)(cairo_t*);
    static constexpr Painter painters[symbol_count] = {crown, diamond, trophy, gold_star, bell,
                                                       big_heart, clover, cherries, orange_fruit,
                                                       lemon};
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Maps the painters' 100 unit box onto the square. For example, size 80 gives scale 0.8, and
    // the crown's radius-50 wedges then reach 40 pixels.
    cairo_scale(cr, size / 100.0, size / 100.0);
    // Drops any path the caller left, so the painter's first move or arc does not connect to it.
    cairo_new_path(cr);
    painters[k](cr);
    cairo_restore(cr);
}

}  // namespace art
