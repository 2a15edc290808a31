// A drawing surface in cairo's ARGB32 format and the cell arithmetic of
// picture strips.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

namespace art {

class Canvas {
public:
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return w_; }
    int height() const { return h_; }

    // Draws into cell i of a horizontal strip of cells cw x ch: the origin is
    // the cell's top-left corner and nothing leaves the cell.
    void cell(int i, int cw, int ch, const std::function<void(cairo_t*)>& draw);
    // The same for a vertical strip (cells stacked downwards).
    void row(int i, int cw, int ch, const std::function<void(cairo_t*)>& draw);

    // Writes a straight-alpha PNG (cairo un-premultiplies on the way out).
    bool write_png(const std::string& path) const;

private:
    int w_, h_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace art
