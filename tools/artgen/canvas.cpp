/*
 * Owns one cairo ARGB32 image surface and its context. Both are made in the constructor and
 * destroyed context first, with round joins and caps as the default line style. cell and row both
 * go through clipped, which translates to a cell's corner, clips to it and restores afterwards, so
 * successive cells build up neither offsets nor clips.
 */
#include "canvas.h"

namespace art {

Canvas::Canvas(int w, int h)
    : w_(w), h_(h), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {

void clipped(cairo_t* cr_, double x, double y, int cw, int ch, const std::function<void(cairo_t*)>& draw) {
    cairo_save(cr_);
    cairo_translate(cr_, x, y);
    cairo_rectangle(cr_, 0, 0, cw, ch);
    cairo_clip(cr_);
    cairo_new_path(cr_);
    draw(cr_);
    cairo_restore(cr_);
}

}  // namespace

void Canvas::cell(int i, int cw, int ch, const std::function<void(cairo_t*)>& draw) {
    // cell(2, 40, 30) draws with its origin at (80, 0) inside a 40 x 30 clip.
    clipped(cr_, i * cw, 0, cw, ch, draw);
}

void Canvas::row(int i, int cw, int ch, const std::function<void(cairo_t*)>& draw) {
    clipped(cr_, 0, i * ch, cw, ch, draw);
}

bool Canvas::write_png(const std::string& path) const {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace art
