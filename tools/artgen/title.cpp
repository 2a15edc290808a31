// The title picture (shown opaque for the first two seconds, with the
// version label written at (589, 408)), the title overlay that slides in
// with the avatar standing at x 845, and the window icon.
#include <cmath>

#include "app_icon.h"
#include "draw.h"
#include "families.h"
#include "symbols.h"
#include "text.h"

namespace art {

namespace {

// A night-coloured copy, offset 4 right and 5 down, is drawn first as a drop shadow, then the
// yellow logo goes on top. The edge width is a tenth of the size.
void logo(cairo_t* cr, double cx, double cy, double px) {
    text(cr, "Reelwise", cx + 4, cy + 5, TextStyle{px, true, pal::night, px / 10}, Align::centre);
    text(cr, "Reelwise", cx, cy, TextStyle{px, true, pal::yellow, px / 10}, Align::centre);
}

void mini_reels(cairo_t* cr, double cx, double cy, double cell) {
    // Symbols 0, 1 and 3 from draw_symbol's table: crown, diamond and gold star.
    static constexpr int shown[] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        // Cells sit side by side with 14 pixel gaps. With cell 96 the centres are cx - 110, cx and
        // cx + 110.
        const double x = cx + (i - 1) * (cell + 14);
        round_rect(cr, x - cell / 2, cy - cell / 2, cell, cell, 14);
        body(cr, pal::cream, line::big);
        draw_symbol(cr, shown[i], x, cy, cell * 0.8);
    }
}

void title_picture(Output& out) {
    Canvas cv(960, 540);
    cairo_t* cr = cv.cr();
    // Violet at a small circle above the centre fades to night at radius 620, which reaches past
    // every corner of the 960 by 540 canvas.
    cairo_pattern_t* p = cairo_pattern_create_radial(480, 230, 40, 480, 270, 620);
    const Rgb in = pal::violet, outer = pal::night;
    cairo_pattern_add_color_stop_rgb(p, 0, in.r, in.g, in.b);
    cairo_pattern_add_color_stop_rgb(p, 1, outer.r, outer.g, outer.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 40; ++i) {
        // Star positions come from fixed quadratic formulas taken modulo the canvas size, so the
        // scatter is the same on every run. For example, i = 1 gives (396, 224).
        const double x = (i * 367 + i * i * 29) % 960, y = (i * 211 + i * i * 13) % 540;
        star(cr, x, y, 3 + i % 4, 1.2, 4);
        set(cr, pal::white, 0.35);
        cairo_fill(cr);
    }
    logo(cr, 480, 150, 110);
    text(cr, "your questions  \xC2\xB7  three reels  \xC2\xB7  a puppet to dress", 480, 232,
         TextStyle{22, true, pal::white, 2.5}, Align::centre);
    mini_reels(cr, 480, 320, 96);
    // A dark plate spanning x 572..792 and y 398..446, which contains the version label point
    // (589, 408).
    round_rect(cr, 572, 398, 220, 48, 14);
    flat(cr, pal::night, 0.9);
    outline(cr, 2);
    out.png(cv, "system/hazimerogo.png");
}

// Slides down over the stage; the avatar stands at x 845 with its neck at
// y 392, so the right side stays open.
void title_overlay(Output& out) {
    const int w = 960, h = 544;
    // Two frames sit side by side on a canvas twice the width. Frame 1 uses the cabinet colour for
    // the panel where frame 0 uses navy.
    Canvas cv(w * 2, h);
    for (int f = 0; f < 2; ++f) {
        cv.cell(f, w, h, [&](cairo_t* cr) {
            panel(cr, 120, 40, 600, 230, 36, f ? pal::cabinet : pal::navy, 5);
            logo(cr, 420, 120, 96);
            text(cr, "Answer quickly, line up the reels,", 420, 196, TextStyle{21, true, pal::white, 2.5},
                 Align::centre);
            text(cr, "win coins and dress up!", 420, 228, TextStyle{21, true, pal::white, 2.5}, Align::centre);
            // A speech bubble from the avatar.
            round_rect(cr, 560, 300, 210, 70, 22);
            // The tail triangle joins the bubble's path so that body fills and outlines both
            // together. The winding rule fills the overlapping area rather than leaving it as a
            // hole.
            cairo_move_to(cr, 740, 330);
            cairo_line_to(cr, 800, 338);
            cairo_line_to(cr, 748, 356);
            cairo_close_path(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            body(cr, pal::cream, line::big);
            // Refilling the rectangle without a stroke covers the tail's outline where it crosses
            // inside the bubble.
            round_rect(cr, 560, 300, 210, 70, 22);
            flat(cr, pal::cream);
            cairo_new_path(cr);
            // Both lines are centred on x 665, the bubble's middle (560 + 210 / 2).
            text(cr, "Press any key", 665, 322, TextStyle{20, true, pal::navy}, Align::centre);
            text(cr, "to start!", 665, 348, TextStyle{20, true, pal::navy}, Align::centre);
        });
    }
    out.png(cv, "system/osekkai01.png");
}

void window_icon(Output& out) {
    Canvas cv(64, 64);
    draw_app_icon(cv);
    out.png(cv, "system/icon.png");
}

}  // namespace

// Writes three files in order: the title picture, the two-frame overlay and the window icon.
void make_title(Output& out) {
    title_picture(out);
    title_overlay(out);
    window_icon(out);
}

}  // namespace art
