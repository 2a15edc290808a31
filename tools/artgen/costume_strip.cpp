/*
 * Builds a strip count cells wide, draws variant v into cell v with the origin moved to the cell's
 * pivot, then writes the strip to file.
 */
#include "costume_strip.h"

namespace art {

void costume_strip(Output& out, const char* file, const puppet::Cell& cell, int count,
                   const std::function<void(cairo_t*, int)>& draw) {
    Canvas cv(cell.w * count, cell.h);
    for (int v = 0; v < count; ++v) {
        cv.cell(v, cell.w, cell.h, [&](cairo_t* cr) {
            cairo_translate(cr, cell.px, cell.py);
            draw(cr, v);
        });
    }
    out.png(cv, file);
}

}  // namespace art
