// The pet strips: cell 0 is the shadow silhouette, cells 1.. the pets (cat,
// puppy, bunny, panda, fox, dragon). Body, legs and tail share one cell
// index; the face is common to every pet. Drawn about the rig's pivots:
// body (30, 38), leg (4, 0), tail (15, 16), face (20, 18) on the body pivot.
#include <cmath>
#include <vector>

#include <functional>

#include "canvas.h"
#include "draw.h"
#include "families.h"

namespace art {

namespace {

// Outline width for the pet's main shapes; the dragon's spikes, the leg outlines and the fox's
// tail tip pass their own thinner widths to body() instead.
constexpr double w = line::small;
// Relative to the body pivot, the pet facing right.
constexpr double head_x = 8, head_y = -11, head_r = 13;
// The face strip is placed on the same pivot as the body, so these offsets put pet_body's panda
// patches under the eyes that pet_face draws.
constexpr double eye_y = -12, eye1_x = 5, eye2_x = 14;

// kind picks the ear, leg, tail and marking variants in the switches below; the cell a pet lands
// in comes from its place in pets(), with cell i showing pets()[i - 1].
struct PetLook {
    Rgb fur, belly, ears;
    int kind;  // 0 cat, 1 puppy, 2 bunny, 3 panda, 4 fox, 5 dragon
};

// Built on the first call; every strip takes its cell count from this list, so one more entry adds
// a cell to the body, leg and tail strips alike.
const std::vector<PetLook>& pets() {
    static const std::vector<PetLook> list = {
        {pal::orange, pal::cream, pal::orange, 0},     {pal::tan, pal::cream, pal::brown, 1},
        {pal::white, pal::pink, pal::white, 2},        {pal::white, pal::white, hex(0x34314A), 3},
        {hex(0xF07A2B), pal::white, hex(0x34314A), 4}, {pal::mint, pal::yellow, pal::green, 5},
    };
    return list;
}

// Calls draw once per cell index with the origin moved to (px, py) inside that cell, so each
// drawing routine works in coordinates relative to the rig's pivot.
void cell_strip(Canvas& cv, int cw, int ch, double px, double py, int count,
                const std::function<void(cairo_t*, int)>& draw) {
    for (int i = 0; i < count; ++i) {
        cv.cell(i, cw, ch, [&](cairo_t* cr) {
            cairo_translate(cr, px, py);
            draw(cr, i);
        });
    }
}

void ears(cairo_t* cr, const PetLook& p) {
    // Two ears at x = head_x - 7 + 11 i, that is 1 and 12; they are drawn before the head so the
    // head circle covers their bases.
    for (int i = 0; i < 2; ++i) {
        const double x = head_x - 7 + 11 * i;
        // Clears any leftover path so body() fills only this ear.
        cairo_new_path(cr);
        switch (p.kind) {
            case 1:  // floppy
                // Floppy ears move 3 outward, centring them at -2 and 15.
                ellipse(cr, x - 3 + 6 * i, head_y - 4, 5, 9);
                break;
            case 2:  // long
                ellipse(cr, x, head_y - 18, 4.5, 11);
                break;
            case 3:  // round
                circle(cr, x, head_y - 11, 5);
                break;
            default: {  // pointed
                const double ear[] = {x - 6, head_y - 6, x + 5, head_y - 8, x - 2, head_y - 22};
                polygon(cr, ear, 3);
                break;
            }
        }
        body(cr, p.ears, w);
    }
}

void pet_body(Output& out) {
    // One cell more than there are pets, for the shadow in cell 0.
    const int n = static_cast<int>(pets().size()) + 1;
    Canvas cv(60 * n, 50);
    cell_strip(cv, 60, 50, 30, 38, n, [&](cairo_t* cr, int i) {
        if (i == 0) {
            // Body and head go into one path and are filled once, so the translucent shadow is not
            // darkened twice where they overlap.
            ellipse(cr, -4, -2, 20, 11);
            circle(cr, head_x, head_y, head_r);
            set(cr, pal::night, 0.35);
            cairo_fill(cr);
            return;
        }
        const PetLook& p = pets()[i - 1];
        // The drawing order sets the overlaps: ears, body, belly, dragon spikes, head, then
        // markings on top.
        ears(cr, p);
        ellipse(cr, -4, -2, 19, 11);
        body(cr, p.fur, w);
        ellipse(cr, 0, 3, 11, 5);
        set(cr, p.belly, 0.9);
        cairo_fill(cr);
        if (p.kind == 5) {
            for (int k = 0; k < 3; ++k) {
                // Three spikes along the back, 8 apart: for k = 0 the base runs from x -16 to -10
                // and the tip is at (-13, -19).
                const double spike[] = {-16.0 + 8 * k, -11, -10.0 + 8 * k, -12, -13.0 + 8 * k, -19};
                polygon(cr, spike, 3);
                body(cr, pal::green, 1);
            }
        }
        circle(cr, head_x, head_y, head_r);
        body(cr, p.fur, w);
        // Panda eye patches go over the head fill, one under each eye of the face strip.
        if (p.kind == 3) {
            for (double x : {eye1_x, eye2_x}) {
                ellipse(cr, x, eye_y + 1, 4, 5);
                set(cr, hex(0x34314A));
                cairo_fill(cr);
            }
        }
        if (p.kind == 4) {
            // Fox muzzle: a white patch below and ahead of the head centre.
            ellipse(cr, head_x + 7, head_y + 5, 7, 5);
            set(cr, pal::white);
            cairo_fill(cr);
        }
    });
    out.png(cv, "system/pet_body.png");
}

void pet_legs(Output& out) {
    const int n = static_cast<int>(pets().size()) + 1;
    Canvas cv(8 * n, 10);
    cell_strip(cv, 8, 10, 4, 0, n, [&](cairo_t* cr, int i) {
        // The leg shape is built before the shadow test, so the shadow cell fills the same rounded
        // rectangle.
        round_rect(cr, -3, -2, 6, 11.5, 3);
        if (i == 0) {
            set(cr, pal::night, 0.35);
            cairo_fill(cr);
            return;
        }
        const PetLook& p = pets()[i - 1];
        // Panda and fox get the same leg colour; every other kind uses its fur.
        body(cr, p.kind == 3 ? hex(0x34314A) : p.kind == 4 ? hex(0x34314A) : p.fur, 1.2);
    });
    out.png(cv, "system/pet_leg.png");
}

void pet_tail(Output& out) {
    const int n = static_cast<int>(pets().size()) + 1;
    Canvas cv(30 * n, 20);
    cell_strip(cv, 30, 20, 15, 16, n, [&](cairo_t* cr, int i) {
        if (i == 0) {
            ellipse(cr, -5, -6, 8, 5);
            set(cr, pal::night, 0.35);
            cairo_fill(cr);
            return;
        }
        const PetLook& p = pets()[i - 1];
        cairo_new_path(cr);
        switch (p.kind) {
            case 0:  // a cat's tail curling up
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, -8, -2, -12, -8, -8, -14);
                // The cat's tail is an open curve, so it goes to ink_line rather than being filled
                // by body().
                ink_line(cr, p.fur, 4, 7);
                break;
            case 1:
                ellipse(cr, -4, -6, 4, 8);
                body(cr, p.fur, w);
                break;
            case 2:
            case 3:
                circle(cr, -2, -2, 5.5);
                // Bunny and panda share the round tail; only the bunny's is forced white.
                body(cr, p.kind == 2 ? pal::white : p.fur, w);
                break;
            case 4:  // bushy, white tip
                ellipse(cr, -8, -6, 9, 6);
                body(cr, p.fur, w);
                circle(cr, -14, -8, 4);
                body(cr, pal::white, 1);
                break;
            default: {  // dragon
                // Five points as x, y pairs, ending back near the base.
                const double t[] = {2, -3, -12, -8, -14, -15, -10, -9, 2, 2};
                polygon(cr, t, 5);
                body(cr, p.fur, w);
                break;
            }
        }
    });
    out.png(cv, "system/pet_tail.png");
}

// Frame 0 open eyes, 1 half closed, 2 closed (the pet blinks through
// them); the only vertical strip: three rows of 40 x 20.
void pet_face(Output& out) {
    Canvas cv(40, 20 * 3);
    for (int f = 0; f < 3; ++f) cv.row(f, 40, 20, [&](cairo_t* cr) {
        // The face pivot; moving to it puts eye1_x, eye2_x and eye_y at the spots pet_body used
        // them.
        cairo_translate(cr, 20, 18);
        set(cr, pal::ink);
        for (double x : {eye1_x, eye2_x}) {
            cairo_new_path(cr);
            if (f == 0) {
                ellipse(cr, x, eye_y, 2.2, 3);
                cairo_fill(cr);
                // A small highlight; the source goes back to ink afterwards because the next eye
                // and the nose use the current source.
                circle(cr, x + 0.7, eye_y - 1.1, 0.8);
                set(cr, pal::white);
                cairo_fill(cr);
                set(cr, pal::ink);
            } else {
                // With y down, the arc from 0.2 to π - 0.2 is the lower curve. Frame 1 raises it
                // by 0.5, closes it and fills it as a lid; frame 2 raises it by 1.5 and strokes it
                // as a line.
                cairo_arc(cr, x, eye_y - (f == 1 ? 0.5 : 1.5), 2.6, 0.2, M_PI - 0.2);
                if (f == 1) {
                    cairo_close_path(cr);
                    cairo_fill(cr);
                } else {
                    cairo_set_line_width(cr, 1.5);
                    cairo_stroke(cr);
                }
            }
        }
        // Nose, mouth arc and one blush ellipse on the cheek, the same in all three frames.
        ellipse(cr, 18, -7, 2.2, 1.6);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 16.5, -5, 2, 0.3, M_PI - 0.3);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        ellipse(cr, 1, -7, 3, 1.8);
        set(cr, pal::blush, 0.6);
        cairo_fill(cr);
    });
    out.png(cv, "system/pet_face.png");
}

}  // namespace

// Writes the four pet strips, each to its own PNG.
void make_pet(Output& out) {
    pet_body(out);
    pet_legs(out);
    pet_tail(out);
    pet_face(out);
}

}  // namespace art
