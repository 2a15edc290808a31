// Plates and small signs of the HUD: the coin and pay-out plates with their
// shadow and coin icon, the answer-time unit, the pitch strip and its knob,
// the coin sprite, the review and weak-list banners, the streak badge.
#include <cmath>

#include "coin.h"
#include "draw.h"
#include "families.h"
#include "text.h"

namespace art {

namespace {

// The balance plate: the number stands on it from its rounded left end,
// and the plate runs off the right edge of the screen.
void plates(Output& out) {
    {
        Canvas cv(320, 62);
        cairo_t* cr = cv.cr();
        round_rect(cr, 2, 2, 350, 58, 26);
        shade(cr, pal::navy, 0.6);
        outline(cr, line::big);
        round_rect(cr, 7, 7, 340, 48, 21);
        set(cr, pal::gold, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        out.png(cv, "system/soukoua.png");
    }
    {
        Canvas cv(320, 42);
        cairo_t* cr = cv.cr();
        round_rect(cr, 0, 0, 360, 42, 20);
        set(cr, pal::night, 0.45);
        cairo_fill(cr);
        out.png(cv, "system/soukouaS.png");
    }
    {
        // Stretched behind the pay-out number: a warm glow with no detail
        // that stretching could distort.
        Canvas cv(96, 64);
        cairo_t* cr = cv.cr();
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 64);
        cairo_pattern_add_color_stop_rgba(p, 0.0, 1.0, 0.85, 0.3, 0.0);
        cairo_pattern_add_color_stop_rgba(p, 0.3, 1.0, 0.75, 0.2, 0.75);
        cairo_pattern_add_color_stop_rgba(p, 0.7, 1.0, 0.55, 0.15, 0.75);
        cairo_pattern_add_color_stop_rgba(p, 1.0, 1.0, 0.5, 0.1, 0.0);
        round_rect(cr, 0, 0, 96, 64, 20);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        out.png(cv, "system/winwin.png");
    }
    {
        Canvas cv(16, 16);
        draw_coin(cv.cr(), 8, 8, 7.2);
        out.png(cv, "system/icon16x16.png");
    }
    {
        Canvas cv(40, 28);
        text(cv.cr(), "sec", 20, 15, TextStyle{17, true, pal::white, 2}, Align::centre);
        out.png(cv, "system/byouG.png");
    }
    {
        Canvas cv(134, 134);
        draw_coin(cv.cr(), 67, 67, 64);
        out.png(cv, "system/coin01.png");
    }
}

// The pitch strip: 20 x 190 about (10, 95), high notes at the top; the knob
// travels 160 pixels from y 15 of the strip.
void pitch_strip(Output& out) {
    {
        Canvas cv(20, 190);
        cairo_t* cr = cv.cr();
        round_rect(cr, 2, 2, 16, 186, 8);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 190);
        cairo_pattern_add_color_stop_rgb(p, 0, pal::pink.r, pal::pink.g, pal::pink.b);
        cairo_pattern_add_color_stop_rgb(p, 1, pal::blue.r, pal::blue.g, pal::blue.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        outline(cr, 2);
        for (int i = 0; i <= 8; ++i) {
            cairo_rectangle(cr, 6, 15 + 20 * i - 0.75, 8, 1.5);
            set(cr, pal::white, 0.7);
            cairo_fill(cr);
        }
        out.png(cv, "system/singingbar.png");
    }
    {
        Canvas cv(34, 34);
        cairo_t* cr = cv.cr();
        circle(cr, 17, 17, 15);
        body(cr, pal::yellow, line::mid);
        ellipse(cr, 14, 21, 4.5, 3.5);
        set(cr, pal::ink);
        cairo_fill(cr);
        cairo_rectangle(cr, 17.2, 8, 1.8, 13);
        cairo_fill(cr);
        cairo_move_to(cr, 19, 8);
        cairo_curve_to(cr, 23, 10, 24, 12, 22, 15);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        out.png(cv, "system/vlmemb.png");
    }
}

// 208 x 64 banners; frames 1..3 pass a shine across, frame 4 is the resting
// look.
void banner(Output& out, const char* file, const char* label, Rgb colour) {
    Canvas cv(208 * 5, 64);
    for (int f = 0; f < 5; ++f) {
        cv.cell(f, 208, 64, [&](cairo_t* cr) {
            round_rect(cr, 4, 8, 200, 48, 24);
            body(cr, colour, line::big);
            text(cr, label, 104, 32, TextStyle{22, true, pal::white, 3}, Align::centre);
            if (f >= 1 && f <= 3) {
                cairo_save(cr);
                round_rect(cr, 4, 8, 200, 48, 24);
                cairo_clip(cr);
                const double x = -20 + 70 * f;
                const double band[] = {x, 0, x + 26, 0, x + 6, 64, x - 20, 64};
                polygon(cr, band, 4);
                set(cr, pal::white, 0.45);
                cairo_fill(cr);
                cairo_restore(cr);
            }
            if (f == 4) {
                star(cr, 22, 14, 8, 3, 4);
                star(cr, 188, 50, 7, 2.5, 4);
                set(cr, pal::white);
                cairo_fill(cr);
            }
        });
    }
    out.png(cv, file);
}

// The streak badge: the count is written in near black centred on x 130
// from y 36, on the white disc.
void streak_badge(Output& out) {
    Canvas cv(240, 124);
    cairo_t* cr = cv.cr();
    const double ribbon[] = {60, 84, 230, 84, 218, 100, 230, 116, 60, 116};
    polygon(cr, ribbon, 5);
    body(cr, pal::red, line::mid);
    text(cr, "IN A ROW!", 148, 100, TextStyle{17, true, pal::white, 2.5}, Align::centre);
    star(cr, 50, 56, 46, 22, 8, 0.2);
    body(cr, pal::yellow, line::big);
    text(cr, "GREAT", 50, 58, TextStyle{15, true, pal::red, 2.5, pal::white}, Align::centre);
    circle(cr, 130, 48, 30);
    body(cr, pal::white, line::big);
    out.png(cv, "system/cca10.png");
}

}  // namespace

void make_hud_plates(Output& out) {
    plates(out);
    pitch_strip(out);
    banner(out, "system/nigate.png", "REVIEW", pal::orange);
    banner(out, "system/kyouka.png", "WEAK LIST", pal::purple);
    streak_badge(out);
}

}  // namespace art
