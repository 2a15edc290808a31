/*
 * Gives each costume kind a label and a pictogram, both indexed by the same kind number. kind_name
 * reads its table directly, so kind must lie in 0..kind_count − 1. draw_kind_icon draws every
 * shape in a fixed 20 × 20 space scaled to size, so the outline width 1.4 scales too. Kind 10 and
 * any other value outside 0..9 fall through to the paw.
 */
#include "kind_icons.h"

#include <cmath>

#include "draw.h"

namespace art {

const char* kind_name(int kind) {
    static constexpr const char* names[kind_count] = {"Hair",    "Shirt", "Pants", "Arms",
                                                      "Legs",    "Shoes", "Gun",   "Pack",
                                                      "Glasses", "Hat",   "Pet"};
    return names[kind];
}

void draw_kind_icon(cairo_t* cr, int kind, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // With size 40 the scale is 2: the box spans ±20 px and the lines are 2.8 px wide.
    cairo_scale(cr, size / 20.0, size / 20.0);  // a 20 x 20 box centred on 0
    const double w = 1.4;
    switch (kind) {
        case 0:  // a head of hair
            circle(cr, 0, 2, 7);
            body(cr, pal::skin, w);
            // The hair is built after the face so it covers the face's top: a dome of radius 8
            // closed by two curves that meet at a fringe at y −2.
            cairo_arc(cr, 0, 1, 8, M_PI, 2 * M_PI);
            cairo_curve_to(cr, 8, 4, 4, -2, 0, -2);
            cairo_curve_to(cr, -4, -2, -8, 4, -8, 1);
            body(cr, pal::brown, w);
            break;
        case 1: {  // a T-shirt
            const double shirt[] = {-4, -8, 4, -8, 9, -4, 7, 0, 4, -2, 4, 8, -4, 8, -4, -2, -7, 0, -9, -4};
            polygon(cr, shirt, 10);
            body(cr, pal::coral, w);
            break;
        }
        case 2: {  // shorts
            // The point (0, 0) is the notch between the legs.
            const double pants[] = {-7, -7, 7, -7, 8, 7, 1, 7, 0, 0, -1, 7, -8, 7};
            polygon(cr, pants, 7);
            body(cr, pal::blue, w);
            break;
        }
        case 3:  // a sleeve and hand
            round_rect(cr, -3, -9, 7, 13, 3);
            body(cr, pal::coral, w);
            circle(cr, 0.5, 6, 3.5);
            body(cr, pal::skin, w);
            break;
        case 4:  // a leg
            round_rect(cr, -3, -9, 6, 18, 3);
            body(cr, pal::blue, w);
            break;
        case 5:  // a shoe
            cairo_move_to(cr, -7, 5);
            cairo_line_to(cr, -7, -4);
            cairo_line_to(cr, -1, -4);
            cairo_curve_to(cr, 0, 0, 8, 0, 8, 5);
            cairo_close_path(cr);
            body(cr, pal::red, w);
            break;
        case 6: {  // a toy blaster
            const double gun[] = {-8, -5, 7, -5, 7, 0, -1, 0, -3, 7, -7, 7, -6, 0, -8, 0};
            polygon(cr, gun, 8);
            body(cr, pal::yellow, w);
            break;
        }
        case 7:  // a backpack
            round_rect(cr, -7, -6, 14, 15, 4);
            body(cr, pal::green, w);
            round_rect(cr, -4, 1, 8, 6, 2);
            body(cr, pal::mint, w);
            // An open half-arc strap, stroked with no fill, above the pack.
            cairo_arc(cr, 0, -6, 3.5, M_PI, 2 * M_PI);
            outline(cr, w);
            break;
        case 8:  // glasses
            // Both lenses form one path, tinted white at 60% and then outlined together; a short
            // bridge stroke joins them.
            circle(cr, -4.5, 0, 3.8);
            circle(cr, 4.5, 0, 3.8);
            set(cr, pal::white, 0.6);
            cairo_fill_preserve(cr);
            outline(cr, 2);
            cairo_move_to(cr, -1, -1);
            cairo_line_to(cr, 1, -1);
            outline(cr, 2);
            break;
        case 9:  // a cap
            // A half-dome of radius 7, then a line out to x 9 that forms the brim.
            cairo_arc(cr, -1, 2, 7, M_PI, 2 * M_PI);
            cairo_line_to(cr, 9, 2);
            cairo_close_path(cr);
            body(cr, pal::purple, w);
            break;
        default:  // a paw
            ellipse(cr, 0, 3, 5, 4);
            body(cr, pal::tan, w);
            for (int i = 0; i < 4; ++i) {
                // Toes sit at x −6, −2, 2 and 6; the outer two sit lower, at y −2 rather than −5.
                circle(cr, -6 + 4 * i, i == 0 || i == 3 ? -2 : -5, 2.2);
                body(cr, pal::tan, w);
            }
            break;
    }
    cairo_restore(cr);
}

}  // namespace art
