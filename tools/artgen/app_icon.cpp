/*
 * Draws the icon on a 64-unit design grid scaled to the canvas, and writes it as PNGs at the seven
 * desktop sizes.
 */
#include "app_icon.h"

#include <algorithm>
#include <string>

#include "draw.h"
#include "symbols.h"

namespace art {

namespace {

constexpr int design_size = 64;
constexpr int desktop_sizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace

void draw_app_icon(const Canvas& cv) {
    cairo_t* cr = cv.cr();
    cairo_save(cr);
    cairo_scale(cr, static_cast<double>(cv.width()) / design_size, static_cast<double>(cv.height()) / design_size);
    // Below 32 pixels a scaled outline would fade to a blur: it keeps at least
    // one pixel.
    const double px = static_cast<double>(design_size) / cv.width();
    round_rect(cr, 3, 3, 58, 58, 14);
    // Widths are in design units. At 16 pixels px is 4, so max(3, 4) gives a one-pixel outline. At
    // 64 pixels px is 1 and the 3-unit outline stays 3 pixels.
    body(cr, pal::cabinet, std::max(3.0, px));
    round_rect(cr, 11, 11, 42, 42, 8);
    body(cr, pal::cream, std::max(2.0, px));
    draw_symbol(cr, 0, 32, 33, 42);
    cairo_restore(cr);
}

void make_desktop_icons(Output& out) {
    for (int size : desktop_sizes) {
        Canvas cv(size, size);
        draw_app_icon(cv);
        // For size 48 the file is 48x48/apps/reelwise.png.
        out.png(cv, std::to_string(size) + "x" + std::to_string(size) + "/apps/reelwise.png");
    }
}

}  // namespace art
