// The slot cabinet (two colourings of the same shape), the back panel behind
// the reels, the lever and the coin slot.
#include <cmath>

#include "draw.h"
#include "families.h"
#include "core/stage_layout.h"
#include "text.h"

namespace art {

namespace {

using namespace stage;

// body fills the silhouette and its side bands, trim colours the bezels, name plate and rivets,
// and deck (darkened) fills the trays and the coin plate.
struct CabinetColours {
    Rgb body, trim, deck;
};

// The cabinet's silhouette with every hole cut out (even-odd).
void cabinet_shape(cairo_t* cr) {
    cairo_new_path(cr);
    // The outer rectangle starts at -cabinet_dy because draw_cabinet translates by cabinet_dy
    // first, so the silhouette lands at y 0 on the canvas.
    cairo_rectangle(cr, 0, -cabinet_dy, cabinet_w, cabinet_h);
    round_rect(cr, screen_x0, screen_y0, screen_x1 - screen_x0, screen_y1 - screen_y0, 18);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, badge_x, review_hole_y0, review_badge_w, review_hole_y1 - review_hole_y0);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, badge_x, correct_hole_y0, correct_badge_w, correct_hole_y1 - correct_hole_y0);
    // Even-odd leaves the screen and both badge holes unfilled; the rule stays set until the
    // caller resets it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

// A lamp socket: a grey ring 4 wider than r around a dark well of radius r, with gloss on top.
void socket(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r + 4);
    shade(cr, pal::grey, 1.2);
    outline(cr, 2);
    circle(cr, cx, cy, r);
    flat(cr, darken(pal::navy, 0.3));
    outline(cr, 1.5);
    gloss(cr, cx - r, cy - r, 2 * r, 2 * r, 0.25);
}

void bezel(cairo_t* cr, double x, double y, double w, double h, Rgb trim) {
    round_rect(cr, x - 4, y - 4, w + 8, h + 8, 6);
    cairo_set_line_width(cr, 6);
    set(cr, trim);
    // The same path is stroked twice: first a 6-wide band in the trim colour, then a thin ink line
    // down its middle, 4 outside the given rectangle.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    set(cr, pal::ink);
    cairo_stroke(cr);
}

void draw_cabinet(cairo_t* cr, const CabinetColours& c) {
    cairo_save(cr);
    cairo_translate(cr, 0, cabinet_dy);

    // Body: shaded, with a lighter band down each side column.
    cabinet_shape(cr);
    shade(cr, c.body, 0.7);
    cairo_save(cr);
    // Clipping to the silhouette, with its even-odd rule, keeps the side bands out of the screen
    // and badge holes and inside the outline.
    cairo_clip(cr);
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 900 : 6;
        round_rect(cr, x, 100, 54, 380, 20);
        set(cr, lighten(c.body, 0.18), 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // cairo_clip consumed the path, so the shape is built again for the outline.
    cabinet_shape(cr);
    outline(cr, line::big);
    // Back to winding so that the trays, sockets and buttons below fill normally.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The screen stays clear inside: a question's picture is drawn under the
    // cabinet, so any shading here would lie over it.

    // Trim around the screen.
    bezel(cr, screen_x0, screen_y0, screen_x1 - screen_x0, screen_y1 - screen_y0, c.trim);

    // Top tray for the power lamps.
    round_rect(cr, 262, -8, 436, 92, 14);
    shade(cr, darken(c.deck, 0.35), 0.6);
    outline(cr, line::mid);

    // LED sockets and pay-line lamp sockets.
    for (int k = 0; k < 8; ++k) socket(cr, led_cx(k), led_cy(k), 12);
    for (int k = 0; k < 3; ++k) {
        // Three pay lines, line_dy apart, each with one socket on the left and one on the right.
        const double cy = line_y0 + line_dy * k + line_bulb_cy;
        socket(cr, line_left_x + line_bulb_cx, cy, line_bulb_r);
        socket(cr, line_right_x + line_bulb_cx, cy, line_bulb_r);
    }

    // The weak-list button with the hole of the review badge.
    round_rect(cr, weak_x0, weak_y0, weak_x1 - weak_x0, weak_y1 - weak_y0, 10);
    cairo_rectangle(cr, badge_x, review_hole_y0, review_badge_w, review_hole_y1 - review_hole_y0);
    // Even-odd punches the badge rectangle out of the button's path, so the badge drawn under the
    // cabinet shows through; winding is restored straight after.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    body(cr, pal::pink, line::mid);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    text(cr, "WEAK", (weak_x0 + weak_x1) / 2.0, weak_y0 + 11, TextStyle{12, true, pal::white, 2},
         Align::centre);
    bezel(cr, badge_x, review_hole_y0, review_badge_w, review_hole_y1 - review_hole_y0, c.trim);
    // The correct badge's slit, between the first two pay lamps.
    bezel(cr, badge_x, correct_hole_y0, correct_badge_w, correct_hole_y1 - correct_hole_y0, c.trim);

    // Bottom deck: the stop-button tray, the lever slot, the name plate.
    round_rect(cr, stop_x0 - 12, stop_y - 8, stop_dx * 2 + stop_w + 24, 100, 16);
    shade(cr, darken(c.deck, 0.35), 0.6);
    outline(cr, line::mid);
    round_rect(cr, lever_x + 16, 446, 20, 110, 10);
    flat(cr, darken(pal::navy, 0.4));
    outline(cr, 2);
    round_rect(cr, 116, 486, 176, 44, 12);
    body(cr, c.trim, line::mid);
    text(cr, "REELWISE", 204, 508, TextStyle{22, true, pal::white, 2.5}, Align::centre);
    round_rect(cr, 664, 486, 132, 44, 12);
    shade(cr, darken(c.deck, 0.35), 0.6);
    outline(cr, line::mid);
    text(cr, "5 COINS\nA GAME", 730, 508, TextStyle{12, true, lighten(c.trim, 0.3)}, Align::centre);

    // Rivets in the corners.
    static constexpr double rivets[][2] = {{14, -6}, {946, -6}, {14, 526}, {946, 526}};
    for (const auto& p : rivets) {
        circle(cr, p[0], p[1], 5);
        body(cr, c.trim, 1.5);
    }
    cairo_restore(cr);
}

void back_panel(Output& out) {
    Canvas cv(800, 500);
    cairo_t* cr = cv.cr();
    // A vertical gradient from a darkened cabinet colour at the top to night at y 500.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 500);
    const Rgb top = darken(pal::cabinet, 0.55), low = pal::night;
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, low.r, low.g, low.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // A quiet pattern of small diamonds.
    for (int y = 0; y < 500; y += 40) {
        // Odd rows start at 20 instead of 0, so the diamonds stagger; each reaches 4 pixels from
        // centre to tip, in white at 7%.
        for (int x = (y / 40) % 2 ? 20 : 0; x < 800; x += 40) {
            const double xy[] = {double(x), y - 4.0, x + 4.0, double(y), double(x), y + 4.0, x - 4.0, double(y)};
            polygon(cr, xy, 4);
            set(cr, pal::white, 0.07);
            cairo_fill(cr);
        }
    }
    out.png(cv, "system/backgroundback.png");
}

void lever_picture(Output& out) {
    Canvas cv(lever_w, lever_h);
    cairo_t* cr = cv.cr();
    const double cx = lever_w / 2.0, knob_y = lever_knob_r + 3;
    // The shaft runs from the knob centre to 8 past the canvas bottom, so its lower rounded end is
    // cut off; the knob, drawn after, covers its top.
    round_rect(cr, cx - 5, knob_y, 10, lever_h - knob_y + 8, 4);
    shade(cr, pal::grey, 1.3);
    outline(cr, 2);
    circle(cr, cx, knob_y, lever_knob_r);
    body(cr, pal::red, line::mid);
    gloss(cr, cx - lever_knob_r, knob_y - lever_knob_r, 2 * lever_knob_r, 2 * lever_knob_r, 0.6);
    out.png(cv, "system/lever.png");
}

void coin_slot(Output& out) {
    {
        Canvas cv(slot_back_w, slot_back_h);
        cairo_t* cr = cv.cr();
        // The panel reaches past the canvas bottom, so only its upper corners show rounded.
        round_rect(cr, 2, 2, slot_back_w - 4, slot_back_h + 10, 14);
        body(cr, pal::grey, line::mid);
        // coin_drop_x is in stage coordinates; subtracting slot_back_x centres the 88-wide mouth
        // on it within this canvas.
        const double mouth_cx = coin_drop_x - slot_back_x;
        round_rect(cr, mouth_cx - 44, 10, 88, 24, 10);
        flat(cr, darken(pal::navy, 0.5));
        outline(cr, 2);
        text(cr, "FREE", 22, 48, TextStyle{11, true, pal::navy}, Align::centre);
        out.png(cv, "system/coinslot2.png");
    }
    {
        Canvas cv(slot_front_w, slot_front_h);
        cairo_t* cr = cv.cr();
        // This one also runs past the canvas bottom, which leaves a flat lower edge.
        round_rect(cr, 2, 2, slot_front_w - 4, slot_front_h + 8, 10);
        body(cr, lighten(pal::grey, 0.2), line::mid);
        gloss(cr, 2, 2, slot_front_w - 4, slot_front_h, 0.5);
        text(cr, "COIN", slot_front_w / 2.0, 18, TextStyle{13, true, pal::navy}, Align::centre);
        out.png(cv, "system/coinslot.png");
    }
}

}  // namespace

void make_cabinet(Output& out) {
    const CabinetColours violet{pal::cabinet, pal::gold, pal::violet};
    // One shape in two colourings, written in array order as background01 and background02.
    const CabinetColours ocean{hex(0x2C7DA0), hex(0xFF8FA3), hex(0x2A9D8F)};
    const CabinetColours* colourings[] = {&violet, &ocean};
    const char* names[] = {"system/background01.png", "system/background02.png"};
    for (int i = 0; i < 2; ++i) {
        Canvas cv(cabinet_w, cabinet_h);
        draw_cabinet(cv.cr(), *colourings[i]);
        out.png(cv, names[i]);
    }
    back_panel(out);
    lever_picture(out);
    coin_slot(out);
}

}  // namespace art
