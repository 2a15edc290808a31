// Full-screen mats and flashes, the comic puffs, the muzzle flash, the
// capsules of the present event and the milestone pictures.
#include <cmath>
#include <string>

#include "capsule.h"
#include "coin.h"
#include "draw.h"
#include "families.h"
#include "text.h"

namespace art {

namespace {

// Four black mats of rising strength, stretched over the screen; drawn
// without transparency the third is plain black (the curtain).
void black_mats(Output& out) {
    static constexpr double alpha[] = {0.25, 0.45, 0.65, 0.8};
    Canvas cv(240 * 4, 136);
    for (int f = 0; f < 4; ++f) {
        cv.cell(f, 240, 136, [&](cairo_t* cr) {
            cairo_set_source_rgba(cr, 0.02, 0.02, 0.06, alpha[f]);
            cairo_paint(cr);
        });
    }
    out.png(cv, "system/blackmatflashx3.png");
}

// The special move: speed lines rushing in from the left, stretched over
// the stage.
void special_flash(Output& out) {
    Canvas cv(240 * 3, 136);
    for (int f = 0; f < 3; ++f) {
        cv.cell(f, 240, 136, [&](cairo_t* cr) {
            const double a = f == 1 ? 1.0 : 0.6;
            for (int i = 0; i < 18; ++i) {
                const double y = 6 + i * 7.3 + (f * 3 + i * 5) % 4;
                const double len = 60 + ((i * 37 + f * 23) % 120);
                const double x0 = (i * 53 + f * 40) % 120;
                cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x0 + len, 0);
                cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
                cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.7, 0.75 * a);
                cairo_rectangle(cr, x0, y, len, i % 3 ? 1.5 : 3);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                cairo_pattern_destroy(p);
            }
            glow(cr, 200, 68, 4, 60 + 20 * f, pal::yellow, 0.5 * a);
        });
    }
    out.png(cv, "system/hissatupika.png");
}

// Seven puffs of a comic cloud, drawn about (50, 70) and spun by the gag.
void puffs(Output& out) {
    Canvas cv(96 * 7, 96);
    for (int f = 0; f < 7; ++f) {
        cv.cell(f, 96, 96, [&](cairo_t* cr) {
            const double fade = 1.0 - f / 8.0;
            const Rgb c = mix(hex(0xC8D977), pal::cream, f / 7.0);
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * M_PI / 5 + f * 0.3;
                circle(cr, 50 + 14 * std::cos(a), 70 - 18 + 14 * std::sin(a), 13 - f * 0.6);
                set(cr, c, 0.85 * fade);
                cairo_fill_preserve(cr);
                set(cr, darken(c, 0.35), 0.7 * fade);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
        });
    }
    out.png(cv, "system/onarax7.png");
}

// The muzzle flash: its left middle (0, 62) sits at the muzzle when facing
// right; frames grow and then break up.
void muzzle_flash(Output& out) {
    Canvas cv(124 * 3, 124);
    for (int f = 0; f < 3; ++f) {
        cv.cell(f, 124, 124, [&](cairo_t* cr) {
            const double s = f == 0 ? 0.7 : f == 1 ? 1.0 : 0.8;
            const double cx = 30 + 10 * f;
            glow(cr, cx, 62, 4, 50 * s, pal::yellow, f == 2 ? 0.5 : 0.9);
            star(cr, cx, 62, 46 * s, 14 * s, 7, 0.3 * f);
            set(cr, pal::orange, f == 2 ? 0.6 : 1.0);
            cairo_fill(cr);
            star(cr, cx, 62, 28 * s, 9 * s, 7, 0.3 * f + 0.2);
            set(cr, pal::yellow);
            cairo_fill(cr);
            circle(cr, cx, 62, 9 * s);
            set(cr, pal::white);
            cairo_fill(cr);
        });
    }
    out.png(cv, "system/gunflash.png");
}

// Frames 0..3 the closed capsules of the four tiers; 4 and 5 the back and
// the front of an open one, drawn behind and over a prize.
void capsules(Output& out) {
    Canvas mini(90 * 6, 90);
    for (int f = 0; f < 6; ++f) {
        mini.cell(f, 90, 90, [&](cairo_t* cr) {
            if (f < 4) {
                draw_capsule(cr, f + 1, 45, 45, 36);
            } else if (f == 4) {
                draw_capsule_back(cr, 45, 50, 36);
            } else {
                draw_capsule_front(cr, 45, 50, 36);
            }
        });
    }
    out.png(mini, "system/presentmini.png");

    // The present held up by the jumping avatar: a capsule with a ribbon
    // tag, drawn from its top-left corner.
    Canvas big(180 * 4, 180);
    for (int f = 0; f < 4; ++f) {
        big.cell(f, 180, 180, [&](cairo_t* cr) {
            for (int i = 0; i < 12; ++i) {
                const double a = i * M_PI / 6;
                cairo_move_to(cr, 90, 90);
                cairo_arc(cr, 90, 90, 88, a - 0.11, a + 0.11);
                cairo_close_path(cr);
            }
            set(cr, tier_colour(f + 1), 0.4);
            cairo_fill(cr);
            draw_capsule(cr, f + 1, 90, 88, 62);
            round_rect(cr, 40, 138, 100, 30, 10);
            body(cr, pal::red, line::mid);
            text(cr, "NEW!", 90, 153, TextStyle{20, true, pal::white, 2.5}, Align::centre);
        });
    }
    out.png(big, "system/present.png");
}

// Five milestone pictures (500, 1000, 1500, 2000, 2500 coins won).
void milestones(Output& out) {
    const int w = 680, h = 340;
    Canvas cv(w * 5, h);
    static constexpr const char* lines[] = {"Nice start!", "Keep it up!", "Brilliant!", "Superb study!",
                                            "Legendary!"};
    const Rgb colours[] = {pal::sky, pal::mint, pal::yellow, pal::orange, pal::pink};
    for (int f = 0; f < 5; ++f) {
        cv.cell(f, w, h, [&](cairo_t* cr) {
            for (int i = 0; i < 16; ++i) {
                const double a = i * M_PI / 8;
                cairo_move_to(cr, w / 2.0, h / 2.0);
                cairo_arc(cr, w / 2.0, h / 2.0, 330, a - 0.09, a + 0.09);
                cairo_close_path(cr);
            }
            set(cr, colours[f], 0.35);
            cairo_fill(cr);
            panel(cr, 60, 70, 560, 200, 40, pal::navy, 5);
            text(cr, std::to_string(500 * (f + 1)) + " COINS WON", w / 2.0, 128,
                 TextStyle{44, true, pal::yellow, 4}, Align::centre);
            text(cr, lines[f], w / 2.0, 200, TextStyle{40, true, pal::white, 4}, Align::centre);
            for (int i = 0; i <= f; ++i) {
                draw_coin(cr, w / 2.0 + (i - f / 2.0) * 56, 54, 24);
            }
            for (int i = 0; i < 2; ++i) {
                star(cr, i ? 610 : 70, i ? 270 : 80, 34, 14, 5, 0.2);
                body(cr, pal::yellow, line::big);
            }
        });
    }
    out.png(cv, "system/yattane.png");
}

}  // namespace

void make_effects(Output& out) {
    black_mats(out);
    special_flash(out);
    puffs(out);
    muzzle_flash(out);
    capsules(out);
    milestones(out);
}

}  // namespace art
