// Text on pictures through pango: one sans family (DejaVu Sans, with
// fontconfig's fallback for Japanese), optional ink edge for readability.
#pragma once

#include <cairo.h>

#include <string>

#include "palette.h"

namespace art {

enum class Align { left, centre, right };

struct TextStyle {
    double px = 20;        // em size in pixels
    bool bold = true;
    Rgb fill = pal::white;
    double edge = 0;       // width of the ink edge drawn under the fill; 0 none
    Rgb edge_colour = pal::ink;
    bool condensed = false;
};

// Draws one line (or several separated by \n) with its vertical middle at
// cy; x is the left edge, the centre or the right edge as `align` says.
// Returns the drawn width.
double text(cairo_t* cr, const std::string& utf8, double x, double cy, const TextStyle& style,
            Align align = Align::left);
double text_width(cairo_t* cr, const std::string& utf8, const TextStyle& style);
// Wraps into `width` and draws from the top y; returns the block's height.
double paragraph(cairo_t* cr, const std::string& utf8, double x, double y, double width,
                 const TextStyle& style, Align align = Align::left, double spacing = 1.0);

}  // namespace art
