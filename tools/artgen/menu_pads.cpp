// The hub's menu pad, the options pad, the shop board and the small
// controls around them: hover glow, close tab, next-page marker, side
// buttons. Rows line up with the hit regions of each screen.
#include <cmath>

#include "capsule.h"
#include "draw.h"
#include "families.h"
#include "icons.h"
#include "text.h"

namespace art {

namespace {

// A key-cap showing which key selects a row.
void key_cap(cairo_t* cr, double cx, double cy, const char* key, Rgb base) {
    round_rect(cr, cx - 14, cy - 13, 28, 26, 7);
    body(cr, lighten(base, 0.55), 2);
    text(cr, key, cx, cy, TextStyle{key[1] ? 11.0 : 16.0, true, pal::ink}, Align::centre);
}

// The hub pad, drawn at (-5, -20): menu rows of 42 pixels from stage y 12,
// x up to 156; the exit row below them.
void menu_pad(Output& out) {
    const double dx = 5, dy = 20;  // picture = stage + (dx, dy)
    Canvas cv(176, 346);
    cairo_t* cr = cv.cr();
    panel(cr, -20, -20, 192, 362, 22, pal::navy);
    struct Row {
        const char* key;
        const char* label;
        Rgb colour;
    };
    const Row rows[] = {{"1", "Play", pal::green},     {"2", "Results", pal::blue},
                        {"3", "Shop", pal::gold},      {"4", "Sets", pal::teal},
                        {"5", "Options", pal::purple}, {"6", "Tips", pal::pink},
                        {"BS", "Exit", pal::coral}};
    for (int k = 0; k < 7; ++k) {
        const double top = 12 + 42 * k + dy, left = -1 + dx;
        round_rect(cr, left + 4, top + 4, 150, 34, 12);
        body(cr, rows[k].colour, line::mid);
        gloss(cr, left + 4, top + 4, 150, 34, 0.3);
        key_cap(cr, left + 24, top + 21, rows[k].key, rows[k].colour);
        text(cr, rows[k].label, left + 46, top + 21, TextStyle{19, true, pal::white, 2.5});
    }
    out.png(cv, "system/menupad01.png");
}

// The options pad, drawn at (5, -30): ten rows f = 24 + 50 i with the left
// arrow around x 266, the right arrow around x 396 and the value centred
// on x 331 (all stage).
void options_pad(Output& out) {
    const double dx = -5, dy = 30;
    Canvas cv(450, 560);
    cairo_t* cr = cv.cr();
    panel(cr, 2, -20, 446, 578, 22, pal::navy);
    static constexpr const char* labels[] = {"Sound effects", "Music volume",  "Video volume",
                                             "Quick answer (s)", "Review after (s)", "Weak list",
                                             "Reel size",     "Question style", "Resume music",
                                             "Repeat"};
    for (int i = 0; i < 10; ++i) {
        const double cy = 24 + 50 * i + 11 + dy;
        round_rect(cr, 12, cy - 21, 426, 42, 12);
        set(cr, pal::white, i % 2 ? 0.05 : 0.1);
        cairo_fill(cr);
        text(cr, labels[i], 22, cy, TextStyle{17, true, pal::white, 2});
        inset(cr, 331 + dx - 48, cy - 19, 96, 38, 10, pal::night);
        const double lx = 266 + dx, rx = 396 + dx;
        round_button(cr, lx, cy, 15, i == 5 ? pal::coral : pal::sky);
        if (i == 5) {
            draw_icon(cr, Icon::cross, lx, cy, 18);
        } else if (i >= 8) {
            draw_icon(cr, Icon::toggle, lx, cy, 20);
        } else {
            draw_icon(cr, Icon::play, lx - 1, cy, 16);
            cairo_save(cr);
            cairo_translate(cr, lx, cy);
            cairo_scale(cr, -1, 1);
            cairo_translate(cr, -lx, -cy);
            round_button(cr, lx, cy, 15, pal::sky);
            draw_icon(cr, Icon::play, lx - 1, cy, 16);
            cairo_restore(cr);
        }
        if (i < 5 || (i > 5 && i < 8)) {
            round_button(cr, rx, cy, 15, pal::sky);
            draw_icon(cr, Icon::play, rx + 1, cy, 16);
        }
    }
    out.png(cv, "system/menupad03.png");
}

// The shop, drawn at (-30, 5): four tier rows whose price plates are the
// hit regions x 84..213, y 64 + 50 r .. 100 + 50 r (stage).
void shop_board(Output& out) {
    const double dx = 30, dy = -5;
    Canvas cv(330, 280);
    cairo_t* cr = cv.cr();
    panel(cr, 2, 2, 326, 272, 20, pal::navy);
    text(cr, "CAPSULE SHOP", 172, 30, TextStyle{22, true, pal::yellow, 3}, Align::centre);
    for (int r = 0; r < 4; ++r) {
        const double top = 64 + 50 * r + dy, cy = top + 18;
        draw_capsule(cr, r + 1, 52, cy, 19);
        round_rect(cr, 84 + dx, top, 129, 36, 10);
        body(cr, darken(tier_colour(r + 1), 0.45), line::mid);
        draw_icon(cr, Icon::play, 84 + dx - 10, cy, 10, pal::yellow);
        circle(cr, 213 + dx + 22, cy, 11);
        body(cr, pal::gold, 2);
        text(cr, "C", 213 + dx + 22, cy, TextStyle{12, true, pal::white, 1.5}, Align::centre);
    }
    out.png(cv, "system/shop.png");
}

// Stretched over any hovered region, from 22 x 22 arrows to 470-pixel rows:
// uniform across, soft at the ends.
void hover_glow(Output& out) {
    Canvas cv(64, 32);
    cairo_t* cr = cv.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 32);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.8, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 0.7, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.5, 0.45);
    round_rect(cr, 0, 0, 64, 32, 6);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    out.png(cv, "system/mousescr.png");
}

void close_tab(Output& out) {
    Canvas cv(20, 14);
    cairo_t* cr = cv.cr();
    round_rect(cr, 0.5, -6, 19, 19.5, 5);
    body(cr, pal::coral, 1.2);
    draw_icon(cr, Icon::cross, 10, 6.5, 9);
    out.png(cv, "system/close.png");
}

void next_page_marker(Output& out) {
    Canvas cv(50 * 4, 48);
    static constexpr double bob[] = {0, 3, 6, 3};
    for (int f = 0; f < 4; ++f) {
        cv.cell(f, 50, 48, [&](cairo_t* cr) {
            circle(cr, 25, 22, 18);
            set(cr, pal::night, 0.55);
            cairo_fill(cr);
            const double y = 16 + bob[f];
            const double chevron[] = {13, y, 37, y, 25, y + 14};
            polygon(cr, chevron, 3);
            body(cr, pal::yellow, 2);
        });
    }
    out.png(cv, "system/kaigyouwakutuki.png");
}

// Side buttons drawn at x 897, y 154 + 48 k; the icon sits where the hit
// highlight falls (cell x 32..56, y 10..36).
void side_buttons(Output& out) {
    Canvas cv(70 * 6, 60);
    for (int f = 0; f < 6; ++f) {
        cv.cell(f, 70, 60, [&](cairo_t* cr) {
            round_rect(cr, 14, 4, 70, 40, 12);
            body(cr, f == 4 || f == 5 ? pal::teal : pal::steel, line::mid);
            gloss(cr, 14, 4, 56, 40, 0.3);
            switch (f) {
                case 0: draw_icon(cr, Icon::shrink, 44, 23, 24); break;
                case 1: draw_icon(cr, Icon::eye, 44, 23, 24); break;
                case 2:
                    draw_icon(cr, Icon::prev, 31, 23, 18);
                    draw_icon(cr, Icon::next, 52, 23, 18);
                    break;
                case 3:
                    draw_icon(cr, Icon::rewind, 31, 23, 18);
                    draw_icon(cr, Icon::forward, 52, 23, 18);
                    break;
                case 4: draw_icon(cr, Icon::play, 44, 23, 22); break;
                case 5: draw_icon(cr, Icon::pause, 44, 23, 22); break;
            }
        });
    }
    out.png(cv, "system/extbutton.png");
}

}  // namespace

void make_menu_pads(Output& out) {
    menu_pad(out);
    options_pad(out);
    shop_board(out);
    hover_glow(out);
    close_tab(out);
    next_page_marker(out);
    side_buttons(out);
}

}  // namespace art
