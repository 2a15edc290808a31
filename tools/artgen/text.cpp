/*
 * Draws text with pango on a cairo context. make_layout builds a layout with fixed unhinted font
 * options and the style's size and weight. text, text_width and paragraph then configure that
 * layout and measure it in pixels, and either paint it through paint_layout or just return a size.
 * paint_layout turns the glyphs into a path, so an optional edge can be stroked before the fill
 * covers the inner half of that stroke. Each public function creates and releases its own layout.
 */
#include "text.h"

#include <pango/pangocairo.h>

#include "draw.h"

namespace art {

namespace {

PangoLayout* make_layout(cairo_t* cr, const std::string& utf8, const TextStyle& style) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // No hinting: the same glyph shapes at every position and on every machine.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    // The layout caches settings taken from its context; this call makes it pick up the new font
    // options before any measuring.
    pango_layout_context_changed(layout);

    PangoFontDescription* font = pango_font_description_new();
    // A comma list lets pango try DejaVu Sans first and IPAGothic for glyphs it lacks.
    pango_font_description_set_family(font, "DejaVu Sans,IPAGothic");
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    if (style.condensed) pango_font_description_set_stretch(font, PANGO_STRETCH_CONDENSED);
    // An absolute size in pango units, so px is the em size in device pixels.
    pango_font_description_set_absolute_size(font, style.px * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    return layout;
}

void paint_layout(cairo_t* cr, PangoLayout* layout, double x, double y, const TextStyle& style) {
    cairo_save(cr);
    cairo_move_to(cr, x, y);
    // The glyphs become a path at the current point, so the edge and the fill share one outline.
    pango_cairo_layout_path(cr, layout);
    if (style.edge > 0) {
        set(cr, style.edge_colour);
        // The stroke is centred on the outline and the fill then covers its inner half. Doubling
        // the width therefore leaves edge pixels showing outside the glyphs.
        cairo_set_line_width(cr, style.edge * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    set(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

// x names the left edge, centre or right edge, and this returns the left edge. A centre of 480
// with width 200 gives 380.
double aligned_x(double x, double w, Align align) {
    if (align == Align::centre) return x - w / 2;
    if (align == Align::right) return x - w;
    return x;
}

}  // namespace

double text(cairo_t* cr, const std::string& utf8, double x, double cy, const TextStyle& style,
            Align align) {
    PangoLayout* layout = make_layout(cr, utf8, style);
    pango_layout_set_alignment(layout, align == Align::centre  ? PANGO_ALIGN_CENTER
                                       : align == Align::right ? PANGO_ALIGN_RIGHT
                                                               : PANGO_ALIGN_LEFT);
    PangoRectangle ink, logical;
    // ink is the tight box of drawn pixels and logical is the line box; both are relative to the
    // layout origin.
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    const double w = logical.width;
    // Centre on the ink of capitals and digits rather than the line box, so
    // labels sit visually in the middle of their plates.
    const double top = cy - (ink.y + ink.height / 2.0);
    // Subtracting logical.x puts the line box's left side on the aligned x. With cy 39 and an ink
    // box from y 5 to 19, top is 27, which puts the middle of the ink on 39.
    paint_layout(cr, layout, aligned_x(x, w, align) - logical.x, top, style);
    g_object_unref(layout);
    // The returned width is the logical width, not the ink width.
    return w;
}

double text_width(cairo_t* cr, const std::string& utf8, const TextStyle& style) {
    PangoLayout* layout = make_layout(cr, utf8, style);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return logical.width;
}

double paragraph(cairo_t* cr, const std::string& utf8, double x, double y, double width,
                 const TextStyle& style, Align align, double spacing) {
    PangoLayout* layout = make_layout(cr, utf8, style);
    // The width is in pango units. WORD_CHAR breaks at words and splits inside a word only when it
    // is longer than a line.
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // The spacing is handed to pango as its line spacing factor.
    pango_layout_set_line_spacing(layout, static_cast<float>(spacing));
    pango_layout_set_alignment(layout, align == Align::centre  ? PANGO_ALIGN_CENTER
                                       : align == Align::right ? PANGO_ALIGN_RIGHT
                                                               : PANGO_ALIGN_LEFT);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    // Unlike text, this places the layout's top-left at (x, y) with no centring on the ink.
    paint_layout(cr, layout, x, y, style);
    g_object_unref(layout);
    // The logical height of the whole wrapped block, so a caller can stack the next item below it.
    return logical.height;
}

}  // namespace art
