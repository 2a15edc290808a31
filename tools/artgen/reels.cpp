// The reel strips' cells (reel01.png, the small reel02.png) and the hit
// flash that bursts on a reel when it slides into line.
#include <cmath>

#include "draw.h"
#include "families.h"
#include "core/stage_layout.h"
#include "symbols.h"
#include "text.h"

namespace art {

namespace {

// On a taller screen the half-visible rows above and below the pay rows
// reach into the letterbox bands, which are covered from x 160 to 800 only:
// the drum keeps inside that span even while the stage shakes sideways (by
// at most 2 x 8 pixels), and the cell's sides stay transparent.
constexpr int band_cover_x0 = 160;
constexpr int widest_shake = 16;
constexpr int drum_inset = band_cover_x0 - (stage::reel_centre_x[0] - stage::reel_w / 2) + widest_shake;

void reel_cells(Output& out) {
    const int w = stage::reel_w, h = stage::reel_h;
    const int drum_w = w - 2 * drum_inset;
    Canvas cv(w * symbol_count, h);
    for (int k = 0; k < symbol_count; ++k) {
        cv.cell(k, w, h, [&](cairo_t* cr) {
            // Drum surface; cells stack seamlessly, a thin seam between rows.
            cairo_rectangle(cr, drum_inset, 0, drum_w, h);
            flat(cr, pal::cream);
            cairo_new_path(cr);
            cairo_rectangle(cr, drum_inset, 0, drum_w, 1.5);
            flat(cr, darken(pal::paper, 0.12));
            cairo_new_path(cr);
            if (k <= 2) {
                // The three precious symbols get a tinted plate.
                const Rgb tint[] = {pal::yellow, pal::sky, pal::gold};
                round_rect(cr, 38, 6, w - 76, h - 12, 18);
                set(cr, tint[k], 0.25);
                cairo_fill(cr);
            }
            draw_symbol(cr, k, w / 2.0, h / 2.0, 88);
        });
    }
    out.png(cv, "system/reel01.png");

    Canvas small(60 * symbol_count, 30);
    for (int k = 0; k < symbol_count; ++k) {
        small.cell(k, 60, 30, [&](cairo_t* cr) { draw_symbol(cr, k, 30, 15, 30); });
    }
    out.png(small, "system/reel02.png");
}

// Seven frames of a white-gold burst that grows and fades.
void hit_flash(Output& out) {
    const int w = 188, h = 208;
    Canvas cv(w * 7, h);
    for (int f = 0; f < 7; ++f) {
        cv.cell(f, w, h, [&](cairo_t* cr) {
            const double t = f / 6.0;
            const double fade = f < 2 ? 1.0 : 1.0 - (f - 1) / 6.0;
            const double cx = w / 2.0, cy = h / 2.0;
            glow(cr, cx, cy, 10, 30 + 60 * t, pal::yellow, 0.8 * fade);
            star(cr, cx, cy, 40 + 50 * t, 12 + 10 * t, 8, f * 0.18);
            set(cr, pal::white, 0.9 * fade);
            cairo_fill(cr);
            circle(cr, cx, cy, 45 + 40 * t);
            set(cr, pal::white, 0.9 * fade);
            cairo_set_line_width(cr, 10 * (1 - t) + 2);
            cairo_stroke(cr);
            for (int i = 0; i < 6; ++i) {
                const double a = i * M_PI / 3 + 0.5;
                const double r = 30 + 60 * t;
                star(cr, cx + r * std::cos(a), cy + r * std::sin(a), 10 * fade + 3, 3, 4);
                set(cr, pal::yellow, fade);
                cairo_fill(cr);
            }
        });
    }
    out.png(cv, "system/hit002x7.png");
}

}  // namespace

void make_reels(Output& out) {
    reel_cells(out);
    hit_flash(out);
}

}  // namespace art
