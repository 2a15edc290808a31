// Lamps and badges that sit on the cabinet: stop buttons, power meter,
// pay-line lamps and win-line lights, the LED ring bulbs, the reach badge,
// and the two badges that show through the cabinet's holes.
#include <cmath>

#include "draw.h"
#include "families.h"
#include "core/stage_layout.h"
#include "text.h"

namespace art {

namespace {

using namespace stage;

// A lamp colour at brightness 0 (off) .. 1 (fully lit).
Rgb lamp_colour(Rgb lit, double b) { return mix(darken(mix(lit, pal::navy, 0.55), 0.35), lit, b); }

// Writes three frames in one strip: off, half and lit. Brightness drives the glow, the lamp
// colour, the gloss strength and a label colour that runs from grey to white.
void stop_buttons(Output& out) {
    Canvas cv(stop_w * 3, stop_h);
    static constexpr double brightness[] = {0.0, 0.55, 1.0};
    for (int f = 0; f < 3; ++f) {
        cv.cell(f, stop_w, stop_h, [&](cairo_t* cr) {
            const double b = brightness[f];
            // At brightness 0 the glow would be fully transparent, so it is skipped.
            if (b > 0) glow(cr, 37.5, 33, 10, 36, pal::coral, 0.5 * b);
            // A 40% ink ellipse 5 px below the button serves as its shadow.
            ellipse(cr, 37.5, 38, 30, 26);
            set(cr, pal::ink, 0.4);
            cairo_fill(cr);
            ellipse(cr, 37.5, 33, 30, 26);
            body(cr, lamp_colour(pal::coral, b), line::mid);
            gloss(cr, 7.5, 7, 60, 52, 0.35 + 0.35 * b);
            text(cr, "STOP", 37.5, 35, TextStyle{15, true, mix(pal::grey, pal::white, b), 2},
                 Align::centre);
        });
    }
    out.png(cv, "system/button01.png");
}

void power_meter(Output& out) {
    // Lamp k lights while power >= 4 - k; it shows the pay multiplier of
    // that power (5 for a game without a wrong answer).
    static constexpr const char* labels[] = {"\xC3\x97" "5", "\xC3\x97" "3", "\xC3\x97" "2",
                                             "\xC3\x97" "1"};
    const Rgb colours[] = {pal::pink, pal::orange, pal::yellow, pal::mint};
    static constexpr double brightness[] = {0.0, 0.5, 1.0};
    Canvas cv(power_w * 12, power_h);
    for (int f = 0; f < 12; ++f) {
        // f % 4 picks the lamp and f / 4 its brightness, so frames 0–3 are all off, 4–7 half lit
        // and 8–11 lit; frame 9, for example, is lamp 1 lit.
        const int k = f % 4;
        const double b = brightness[f / 4];
        cv.cell(f, power_w, power_h, [&](cairo_t* cr) {
            if (b > 0) glow(cr, 50, 39, 12, 48, colours[k], 0.55 * b);
            heart(cr, 50, 38, 30);
            body(cr, lamp_colour(colours[k], b), line::mid);
            gloss(cr, 20, 10, 60, 50, 0.2 + 0.4 * b);
            text(cr, labels[k], 50, 40, TextStyle{20, true, mix(pal::grey, pal::white, b), 2.5},
                 Align::centre);
        });
    }
    out.png(cv, "system/power.png");
}

// Shared by the line lamps and the LEDs: an outer glow out to 2.6 r, the lamp-coloured body, then
// a white highlight offset up and to the left; both glows appear only when b is above 0.
void bulb(cairo_t* cr, double cx, double cy, double r, Rgb lit, double b) {
    if (b > 0) glow(cr, cx, cy, r * 0.6, r * 2.6, lit, 0.7 * b);
    circle(cr, cx, cy, r);
    body(cr, lamp_colour(lit, b), 1.5);
    if (b > 0) glow(cr, cx - r * 0.2, cy - r * 0.25, 0, r * 0.8, pal::white, 0.8 * b);
}

void line_lamps(Output& out) {
    // These lamps never go fully dark; the dimmest frame is 0.3.
    static constexpr double brightness[] = {0.3, 0.6, 0.9, 1.0};
    Canvas cv(line_cell * 4, line_cell);
    for (int f = 0; f < 4; ++f) {
        cv.cell(f, line_cell, line_cell, [&](cairo_t* cr) {
            bulb(cr, line_bulb_cx, line_bulb_cy, line_bulb_r, pal::yellow, brightness[f]);
            if (f == 3) {
                // Only the last frame adds a four-point sparkle turned 45°, so its points run
                // diagonally.
                star(cr, line_bulb_cx, line_bulb_cy, 40, 6, 4, M_PI / 4);
                set(cr, pal::white, 0.5);
                cairo_fill(cr);
            }
        });
    }
    out.png(cv, "system/linelight.png");
}

void win_lines(Output& out) {
    const int w = 886, h = 90;
    Canvas cv(w * 2, h);
    for (int f = 0; f < 2; ++f) {
        cv.cell(f, w, h, [&](cairo_t* cr) {
            const double a = f ? 1.0 : 0.55;
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
            const Rgb g = pal::yellow;
            // A horizontal band that is transparent at 15% and 85% of the height, yellow at 42%
            // and 58% and near white at the middle; gradient padding keeps the top and bottom rows
            // transparent.
            cairo_pattern_add_color_stop_rgba(p, 0.15, g.r, g.g, g.b, 0);
            cairo_pattern_add_color_stop_rgba(p, 0.42, g.r, g.g, g.b, 0.45 * a);
            cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.95 * a);
            cairo_pattern_add_color_stop_rgba(p, 0.58, g.r, g.g, g.b, 0.45 * a);
            cairo_pattern_add_color_stop_rgba(p, 0.85, g.r, g.g, g.b, 0);
            cairo_rectangle(cr, 20, 0, w - 40, h);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            for (int i = 0; i < 9; ++i) {
                // Nine stars 96 px apart from x 60; frame 1 shifts them by half a step, and their
                // outer radius is 22 against 14.8 in the dim frame.
                const double x = 60 + i * 96 + (f ? 48 : 0);
                star(cr, x, h / 2.0, 16 * a + 6, 3, 4);
                set(cr, pal::white, 0.9 * a);
                cairo_fill(cr);
            }
        });
    }
    out.png(cv, "system/linelightatari.png");
}

void leds(Output& out) {
    Canvas cv(led_cell * 11, led_cell);
    for (int f = 0; f < 11; ++f) {
        cv.cell(f, led_cell, led_cell, [&](cairo_t* cr) {
            // Brightness falls by 0.1 per frame, from 1 at frame 0 to exactly 0 at frame 10, where
            // bulb draws no glow.
            bulb(cr, led_cell / 2.0, led_cell / 2.0, 12, pal::sky, 1.0 - f / 10.0);
        });
    }
    out.png(cv, "system/ledlight.png");
}

void reach_badge(Output& out) {
    Canvas cv(180, 68);
    cairo_t* cr = cv.cr();
    const double ribbon[] = {4, 14, 176, 14, 166, 34, 176, 54, 4, 54, 14, 34};
    // A band with notched ends, with points at x 14 and 166 on y 34, lying behind the rounded
    // plate.
    polygon(cr, ribbon, 6);
    body(cr, pal::red, line::mid);
    round_rect(cr, 22, 6, 136, 56, 14);
    body(cr, pal::coral, line::mid);
    gloss(cr, 22, 6, 136, 56);
    text(cr, "REACH!", 90, 34, TextStyle{28, true, pal::yellow, 3}, Align::centre);
    out.png(cv, "system/riichi.png");
}

void hole_badges(Output& out) {
    {
        // Only its lower 52 pixels show through the slit.
        Canvas cv(correct_badge_w, correct_badge_h);
        cairo_t* cr = cv.cr();
        // Inset by 2 px so the outline stays inside the canvas.
        round_rect(cr, 2, 2, correct_badge_w - 4, correct_badge_h - 4, 8);
        body(cr, pal::green, line::mid);
        cairo_move_to(cr, 8, 38);
        cairo_line_to(cr, 14, 46);
        cairo_line_to(cr, 25, 28);
        ink_line(cr, pal::white, 4, 7);
        out.png(cv, "system/correct01.png");
    }
    {
        Canvas cv(review_badge_w, review_badge_h);
        cairo_t* cr = cv.cr();
        const double w = review_badge_w, h = review_badge_h;
        // A bookmark shape whose bottom edge rises to a V at h − 14 in the middle.
        const double mark[] = {4, 0, w - 4, 0, w - 4, h - 2, w / 2, h - 14, 4, h - 2};
        polygon(cr, mark, 5);
        body(cr, pal::red, line::mid);
        star(cr, w / 2, 34, 15, 6.5, 5);
        body(cr, pal::yellow, 2);
        out.png(cv, "system/pm01.png");
    }
}

}  // namespace

void make_lamps(Output& out) {
    stop_buttons(out);
    power_meter(out);
    line_lamps(out);
    win_lines(out);
    leds(out);
    reach_badge(out);
    hole_badges(out);
}

}  // namespace art
