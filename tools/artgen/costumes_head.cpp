// Hair (with the head itself), faces, hats, glasses and the head shadow.
// Variant 0 of each kind is the plain start: short brown hair, no hat, no
// glasses.
#include <cmath>
#include <vector>

#include "costume_strip.h"
#include "draw.h"
#include "families.h"
#include "puppet.h"
#include "text.h"

namespace art {

namespace {

using namespace puppet;
constexpr double w = line::small;

const auto strip = costume_strip;

// The neck reaches down past the neck joint into the shirt's collar, so the
// head stays on the body however the two turn about that joint.
void head_skin(cairo_t* cr) {
    // The neck goes in first and the ear next. The head circle is drawn last, so it covers the
    // places where the other two meet it.
    round_rect(cr, neck_x, neck_top, neck_w, neck_bottom - neck_top, 3);
    body(cr, pal::skin, w);
    // A single ear disc of radius 7, set 31 left of the head centre and 6 below it.
    circle(cr, head_cx - 31, head_cy + 6, 7);
    body(cr, pal::skin, w);
    circle(cr, head_cx, head_cy, head_r);
    body(cr, pal::skin, w);
}

// ---- hair ----------------------------------------------------------------

struct HairStyle {
    // Colour handed to every body call for this style's hair pieces.
    Rgb colour;
    // Picks the branch in back_hair and in front_hair. back_hair draws nothing for shapes 0, 1, 7,
    // 10 and 11. front_hair falls back to the rounded cap for any shape it has no case for.
    int shape;
};

// Hair behind the head. hair_strip runs this before head_skin, so the face and neck are painted
// over it.
void back_hair(cairo_t* cr, const HairStyle& s) {
    const double cx = head_cx, cy = head_cy, r = head_r;
    switch (s.shape) {
        case 2:  // long straight, hanging down the back
        case 9:  // long wavy
            cairo_new_path(cr);
            cairo_move_to(cr, cx - r - 4, cy);
            // Both long styles start at the left edge at centre height. The arc runs from angle pi
            // (left) through 1.5 pi (top, since y grows downwards) to 1.75 pi (upper right), and
            // then the curve turns down the back.
            cairo_arc(cr, cx, cy, r + 4, M_PI, 1.75 * M_PI);
            cairo_curve_to(cr, cx + 8, cy - 8, cx - 2, cy + 10, cx - 6, 26);
            if (s.shape == 9) {
                // Wavy ends are three scallops, each 11 wide, stepping left and dipping to y 34
                // between ends at y 26. The first runs from cx - 6 to cx - 17, and the next starts
                // where it stopped.
                for (int i = 0; i < 3; ++i) {
                    const double x0 = cx - 6 - i * 11;
                    cairo_curve_to(cr, x0 - 2, 34, x0 - 9, 34, x0 - 11, 26);
                }
            } else {
                // Straight ends are a single edge back to the left side at y 28. close_path then
                // returns to the start point.
                cairo_line_to(cr, cx - r - 4, 28);
            }
            cairo_close_path(cr);
            body(cr, s.colour, w);
            break;
        case 3:  // ponytail
            cairo_new_path(cr);
            cairo_move_to(cr, cx - r + 2, cy - 14);
            // Two curves make the tail. It swings out to about r + 26 left of centre and down to
            // 52 below centre, then comes back up inside to close near the head's upper left.
            cairo_curve_to(cr, cx - r - 26, cy - 6, cx - r - 24, cy + 30, cx - r - 8, cy + 52);
            cairo_curve_to(cr, cx - r - 4, cy + 30, cx - r + 2, cy + 10, cx - r + 8, cy - 2);
            cairo_close_path(cr);
            body(cr, s.colour, w);
            break;
        case 4:  // bob
            // A rounded box 12 wider than the head's diameter, running from 4 above its top to 6
            // below its bottom. The skin drawn later leaves only the rim showing around the face.
            round_rect(cr, cx - r - 6, cy - r - 4, 2 * r + 12, 2 * r + 10, r * 0.9);
            body(cr, s.colour, w);
            break;
        case 5:  // afro
            // Ten puffs of radius 14, 36 degrees apart, sit on an ellipse slightly wider (r + 4)
            // than tall (r + 2) and centred 4 above the head centre. They all stay in one path
            // with the central disc added next.
            for (int i = 0; i < 10; ++i) {
                const double a = i * 2 * M_PI / 10;
                circle(cr, cx + (r + 4) * std::cos(a), cy - 4 + (r + 2) * std::sin(a), 14);
            }
            circle(cr, cx, cy - 4, r + 8);
            // The winding rule counts overlaps between the eleven circles as inside, so they fill
            // as one mass with no holes. It is set explicitly because the fill rule persists on
            // the cairo context.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            shade(cr, s.colour);
            outline(cr, w);
            break;
        case 6:  // twin tails
            for (int side = -1; side <= 1; side += 2) {
                // side is -1 and then +1, putting an 11 by 26 tail r + 10 to each side and 14
                // below centre.
                ellipse(cr, cx + side * (r + 10), cy + 14, 11, 26);
                body(cr, s.colour, w);
            }
            break;
        case 8:  // bun
            // The bun sits 8 above the top of the head and 6 left of centre.
            circle(cr, cx - 6, cy - r - 8, 14);
            body(cr, s.colour, w);
            break;
        case 12:  // braids
            for (int side = -1; side <= 1; side += 2) {
                for (int i = 0; i < 4; ++i) {
                    // Four beads per side, radius 7, step down 11 from 8 below centre, so
                    // neighbours overlap by 3. At r - 4 from centre they tuck partly behind the
                    // head's edge.
                    ellipse(cr, cx + side * (r - 4), cy + 8 + 11 * i, 7, 7);
                    body(cr, s.colour, w);
                }
            }
            break;
        default:
            break;
    }
}

// Hair in front of the head, drawn after head_skin. Each case builds one path, and the shared body
// call after the switch paints it. The mohawk is the exception: it paints its own parts and
// returns before the shine.
void front_hair(cairo_t* cr, const HairStyle& s) {
    const double cx = head_cx, cy = head_cy, r = head_r;
    const double fringe = eye_y - 9;  // the fringe stops above the eyes
    cairo_new_path(cr);
    switch (s.shape) {
        case 1: {  // spiky
            cairo_move_to(cr, cx - r - 2, cy + 4);
            // Nine points from angle pi to 2 pi, in steps of pi/8, alternate between radius r + 2
            // (even i) and r + 16 (odd i). That gives four spikes, and both ends (i = 0 and 8)
            // land low at the sides.
            for (int i = 0; i <= 8; ++i) {
                const double a = M_PI + i * M_PI / 8;
                const double rr = i % 2 ? r + 16 : r + 2;
                cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
            }
            cairo_line_to(cr, cx + r + 2, cy + 4);
            // From the right side the edge zigzags across the forehead at fringe height.
            // close_path then joins it back to the left start.
            cairo_line_to(cr, cx + 10, fringe);
            cairo_line_to(cr, cx - 2, fringe + 4);
            cairo_line_to(cr, cx - 14, fringe);
            cairo_close_path(cr);
            break;
        }
        case 5:  // afro: the volume is all at the back
            // Only a band over the top of the head, whose lower edge bows down towards fringe - 6
            // before returning to the left side.
            cairo_arc(cr, cx, cy, r + 3, M_PI * 1.05, M_PI * 1.95);
            cairo_curve_to(cr, cx + r, fringe - 6, cx - r, fringe - 6, cx - r - 2, cy + 4);
            cairo_close_path(cr);
            break;
        case 7:  // mohawk
            // Five spikes, 8 apart. Odd spikes reach 6 less high than even ones, and the valleys
            // between them lie just above the head top.
            cairo_move_to(cr, cx - 12, cy - r + 4);
            for (int i = 0; i < 5; ++i) {
                cairo_line_to(cr, cx - 14 + i * 8, cy - r - 22 + (i % 2) * 6);
                cairo_line_to(cr, cx - 10 + i * 8, cy - r + 2);
            }
            cairo_close_path(cr);
            body(cr, s.colour, w);
            // A shaved patch over the crown, filled with a half-transparent, darker tone of the
            // hair colour.
            cairo_arc(cr, cx, cy, r + 1, M_PI * 1.1, M_PI * 1.9);
            cairo_curve_to(cr, cx + r * 0.6, cy - r * 0.6, cx - r * 0.6, cy - r * 0.6, cx - r, cy - 8);
            cairo_close_path(cr);
            set(cr, darken(s.colour, 0.3), 0.5);
            cairo_fill(cr);
            // Returning here skips the shared body call and the shine, which would otherwise
            // repaint or mark the mohawk's last path.
            return;
        case 10:  // buzz cut: a thin cap
            // A cap barely off the scalp (r + 1). Its lower edge only comes down to 0.45 r above
            // centre, leaving the forehead bare.
            cairo_arc(cr, cx, cy, r + 1, M_PI * 1.02, M_PI * 1.98);
            cairo_curve_to(cr, cx + r * 0.7, cy - r * 0.45, cx - r * 0.7, cy - r * 0.45, cx - r, cy - 2);
            cairo_close_path(cr);
            break;
        case 11:  // swept to the front
            cairo_arc(cr, cx, cy, r + 4, M_PI, 2 * M_PI);
            // The right side sweeps out to r + 10 and down past the fringe. A wavy edge then runs
            // back across the forehead to the left side.
            cairo_curve_to(cr, cx + r + 10, cy - 6, cx + r + 8, fringe + 4, cx + r - 2, fringe + 6);
            cairo_curve_to(cr, cx + 10, fringe - 4, cx - 14, fringe, cx - r - 4, cy + 2);
            cairo_close_path(cr);
            break;
        default: {  // a rounded cap of hair with a soft fringe
            // Four tufts split the width 2r + 8 from right to left; if head_r were 40, each would
            // be 22 wide. The first and last tufts bulge towards cy + 2 and the middle two towards
            // the fringe. Every tuft ends at fringe - 6 except the last, which ends at cy + 2 on
            // the left.
            cairo_arc(cr, cx, cy, r + 4, M_PI, 2 * M_PI);
            cairo_line_to(cr, cx + r + 4, cy + 2);
            const int tufts = 4;
            for (int i = 0; i < tufts; ++i) {
                const double x0 = cx + r + 4 - (2 * r + 8) * i / tufts;
                const double x1 = cx + r + 4 - (2 * r + 8) * (i + 1) / tufts;
                const double y = i == 0 || i == tufts - 1 ? cy + 2 : fringe;
                cairo_curve_to(cr, x0 - 2, y + 4, x1 + 2, y + 4, x1, i == tufts - 1 ? cy + 2 : fringe - 6);
            }
            cairo_close_path(cr);
            break;
        }
    }
    // Paints, in the hair colour, whichever path the switch built.
    body(cr, s.colour, w);
    // A shine on the hair.
    cairo_new_path(cr);
    // A short arc on the upper left, from 1.25 pi to 1.45 pi and 4 inside the head edge, stroked 3
    // wide in 45% white.
    cairo_arc(cr, cx, cy, r - 4, M_PI * 1.25, M_PI * 1.45);
    set(cr, pal::white, 0.45);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void hair_strip(Output& out) {
    // Sixteen cells, and index v picks styles[v]. Shapes run 0 to 12, and cells 13 to 15 reuse
    // shapes 0, 1 and 3 in other colours.
    const std::vector<HairStyle> styles = {
        {pal::brown, 0},         {hex(0x2F2A3A), 1}, {hex(0xE8B850), 2}, {hex(0xB5542E), 3},
        {pal::pink, 4},          {hex(0x3B2A20), 5}, {hex(0x5BC0EB), 6}, {pal::green, 7},
        {hex(0x7A4FB0), 8},      {hex(0xF4D58D), 9}, {hex(0x6B5040), 10}, {pal::blue, 11},
        {hex(0xD9D9E6), 12},     {pal::orange, 0},   {pal::red, 1},      {hex(0x222034), 3},
    };
    // The drawing order matters. Back hair comes first, then skin, then front hair, so the face
    // covers long hair and the fringe covers the forehead.
    strip(out, "system/hair.png", puppet::hair, static_cast<int>(styles.size()), [&](cairo_t* cr, int v) {
        back_hair(cr, styles[v]);
        head_skin(cr);
        front_hair(cr, styles[v]);
    });
}

// ---- faces -----------------------------------------------------------------

void eye(cairo_t* cr, double x, double y, int kind) {
    set(cr, pal::ink);
    cairo_set_line_width(cr, 2.2);
    // kind picks the drawing, and any kind outside 0 to 4 draws nothing. The 2.2 width only
    // matters for the stroked kinds 2 to 4.
    switch (kind) {
        case 0:  // open
            // A dark oval, then a small white highlight up and to the right of its centre.
            ellipse(cr, x, y, 3.4, 5);
            cairo_fill(cr);
            circle(cr, x + 1.1, y - 1.8, 1.3);
            set(cr, pal::white);
            cairo_fill(cr);
            break;
        case 1:  // half closed
            cairo_new_path(cr);
            // With y downwards, angles 0.1 to pi - 0.1 give the lower half of the circle. Closed
            // by its chord and filled, it makes a lid shape.
            cairo_arc(cr, x, y - 1, 3.6, 0.1, M_PI - 0.1);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 2:  // closed
            cairo_new_path(cr);
            cairo_arc(cr, x, y - 2, 4, 0.3, M_PI - 0.3);
            cairo_stroke(cr);
            break;
        case 3:  // happy arcs
            cairo_new_path(cr);
            // The upper arc of a circle moved 2 down, giving an upturned curve.
            cairo_arc(cr, x, y + 2, 4, M_PI + 0.3, 2 * M_PI - 0.3);
            cairo_stroke(cr);
            break;
        case 4:  // squeezed shut
            // A chevron pointing right; face_strip mirrors it for the back eye.
            cairo_move_to(cr, x - 4, y - 4);
            cairo_line_to(cr, x + 3, y);
            cairo_line_to(cr, x - 4, y + 4);
            cairo_stroke(cr);
            break;
    }
}

void face_strip(Output& out) {
    strip(out, "system/face.png", puppet::face, 5, [&](cairo_t* cr, int f) {
        // Eye kind for each of the five faces. Face 3 has open eyes like face 0 and differs only
        // by its mouth.
        static constexpr int eyes[] = {0, 1, 2, 0, 4};
        const double ex[] = {eye_back_x, eye_front_x};
        for (int i = 0; i < 2; ++i) {
            // eyes[4] is already 4, so this test only decides which eye is mirrored.
            const int kind = f == 4 && i == 0 ? 4 : eyes[f];
            if (f == 4 && i == 0) {
                // Moves the origin to the eye and flips x, mirroring the chevron about the eye
                // centre. save and restore keep the flip away from the blush and mouth.
                cairo_save(cr);
                cairo_translate(cr, ex[i], eye_y);
                cairo_scale(cr, -1, 1);
                eye(cr, 0, 0, kind);
                cairo_restore(cr);
            } else {
                eye(cr, ex[i], eye_y, kind);
            }
        }
        // Both blush ovals go into one path and are filled together. They sit 9 below the eyes, 5
        // left of the back eye and 5 right of the front eye.
        ellipse(cr, eye_back_x - 5, eye_y + 9, 5, 3);
        ellipse(cr, eye_front_x + 5, eye_y + 9, 5, 3);
        set(cr, pal::blush, 0.6);
        cairo_fill(cr);
        set(cr, pal::ink);
        cairo_set_line_width(cr, 2);
        cairo_new_path(cr);
        // Faces 0 to 2 smile, face 3 opens its mouth and face 4 wobbles.
        switch (f) {
            case 3:  // open mouth
                cairo_move_to(cr, mouth_x - 6, mouth_y - 2);
                // A bowl shape closed across the top, filled dark red, with a pink tongue oval
                // near its bottom.
                cairo_curve_to(cr, mouth_x - 5, mouth_y + 9, mouth_x + 5, mouth_y + 9, mouth_x + 6, mouth_y - 2);
                cairo_close_path(cr);
                flat(cr, hex(0xB8323F));
                outline(cr, 1.8);
                ellipse(cr, mouth_x, mouth_y + 4, 3, 1.8);
                set(cr, pal::pink);
                cairo_fill(cr);
                break;
            case 4:  // wobbly mouth
                // Two joined curves dip and rise about mouth_y to make a wavy line.
                cairo_move_to(cr, mouth_x - 5, mouth_y + 2);
                cairo_curve_to(cr, mouth_x - 3, mouth_y - 2, mouth_x - 1, mouth_y - 2, mouth_x, mouth_y + 1);
                cairo_curve_to(cr, mouth_x + 1, mouth_y + 4, mouth_x + 3, mouth_y + 4, mouth_x + 5, mouth_y);
                cairo_stroke(cr);
                break;
            default:  // smile
                // Part of a circle centred 3 above mouth_y with radius 5. Angle pi/2 is its lowest
                // point, so the smile bottoms out at mouth_y + 2.
                cairo_arc(cr, mouth_x, mouth_y - 3, 5, 0.5, M_PI - 0.5);
                cairo_stroke(cr);
                break;
        }
    });
}

// ---- hats ------------------------------------------------------------------

void hat_strip(Output& out) {
    // Hats are placed from the head's top edge, and negative offsets rise above it.
    const double top = head_top;
    // Variants 0 to 11 have their own cases, and 12, the last, is the flower crown in default.
    const int count = 13;
    strip(out, "system/hat.png", puppet::hat, count, [&](cairo_t* cr, int v) {
        cairo_new_path(cr);
        switch (v) {
            case 0:  // none
                break;
            case 1:  // baseball cap, peak to the front
            case 2: {
                // Variants 1 and 2 are the same cap, in red and in blue.
                const Rgb c = v == 1 ? pal::red : pal::blue;
                // The peak is drawn first in a darker tone, so the crown drawn next overlaps its
                // root.
                cairo_move_to(cr, head_cx + 10, top + 22);
                cairo_curve_to(cr, head_cx + 40, top + 18, head_cx + 52, top + 22, head_cx + 54, top + 28);
                cairo_line_to(cr, head_cx + 14, top + 30);
                cairo_close_path(cr);
                body(cr, darken(c, 0.15), w);
                // The crown is an arc of radius head_r + 2 centred 34 below the top, closed flat
                // along its chord. A button is then added on top.
                cairo_arc(cr, head_cx, top + 34, head_r + 2, M_PI * 1.03, M_PI * 1.97);
                cairo_close_path(cr);
                body(cr, c, w);
                circle(cr, head_cx, top + 1, 4);
                body(cr, c, w);
                break;
            }
            case 3:  // top hat
                // Brim, then the tall body from top - 34 to top + 10, then a red band over the
                // body's lower part. Each piece overlaps the one before it.
                ellipse(cr, head_cx, top + 10, 44, 9);
                body(cr, hex(0x2E2B45), w);
                round_rect(cr, head_cx - 26, top - 34, 52, 44, 6);
                body(cr, hex(0x2E2B45), w);
                cairo_rectangle(cr, head_cx - 26, top - 2, 52, 8);
                body(cr, pal::red, w);
                break;
            case 4: {  // party cone
                // Three corner points as x, y pairs: a base 44 wide at top + 8 and a tip leaning 4
                // to the right, 34 above the top.
                const double cone[] = {head_cx - 22, top + 8, head_cx + 22, top + 8, head_cx + 4, top - 34};
                polygon(cr, cone, 3);
                body(cr, pal::pink, w);
                for (int i = 0; i < 3; ++i) {
                    // Three dots stepping 8 to the right; the middle one (odd i) sits 8 higher.
                    circle(cr, head_cx - 8 + 8 * i, top - 4 - 8 * (i % 2), 3);
                    body(cr, pal::yellow, 1);
                }
                circle(cr, head_cx + 4, top - 36, 6);
                body(cr, pal::yellow, w);
                break;
            }
            case 5: {  // crown
                // Seven points: base corners at top + 10 and three prongs, with the middle prong
                // highest at top - 26 and dips at top - 4 between them.
                const double crown[] = {head_cx - 26, top + 10, head_cx - 30, top - 18, head_cx - 14, top - 4,
                                        head_cx, top - 26, head_cx + 14, top - 4, head_cx + 30, top - 18,
                                        head_cx + 26, top + 10};
                polygon(cr, crown, 7);
                body(cr, pal::yellow, w);
                circle(cr, head_cx, top + 2, 4);
                body(cr, pal::red, 1);
                break;
            }
            case 6:  // beanie with pompom
                // A half disc over the head, then a lighter cuff across its base, then a cream
                // pompom 6 above the top.
                cairo_arc(cr, head_cx, top + 30, head_r + 3, M_PI, 2 * M_PI);
                cairo_close_path(cr);
                body(cr, pal::teal, w);
                round_rect(cr, head_cx - head_r - 5, top + 22, 2 * head_r + 10, 12, 5);
                body(cr, lighten(pal::teal, 0.3), w);
                circle(cr, head_cx, top - 6, 8);
                body(cr, pal::cream, w);
                break;
            case 7:  // witch hat
                ellipse(cr, head_cx, top + 14, 52, 9);
                body(cr, pal::purple, w);
                cairo_move_to(cr, head_cx - 26, top + 12);
                // The tip at head_cx - 28, top - 36 lies left of both base corners, so the cone
                // bends over to one side.
                cairo_curve_to(cr, head_cx - 14, top - 10, head_cx - 4, top - 30, head_cx - 28, top - 36);
                cairo_curve_to(cr, head_cx + 10, top - 30, head_cx + 18, top - 4, head_cx + 26, top + 12);
                cairo_close_path(cr);
                body(cr, pal::purple, w);
                star(cr, head_cx + 2, top + 2, 7, 3, 5);
                body(cr, pal::yellow, 1);
                break;
            case 8:  // cat ears band
                for (int side = -1; side <= 1; side += 2) {
                    // One triangle per side, mirrored by the sign of side.
                    const double ear[] = {head_cx + side * 30, top + 22, head_cx + side * 28, top - 8,
                                          head_cx + side * 8, top + 6};
                    polygon(cr, ear, 3);
                    body(cr, pal::orange, w);
                }
                break;
            case 9:  // straw hat
                // The wide brim comes first, then a half-disc crown of radius 26, then a red band
                // across the crown's base.
                ellipse(cr, head_cx, top + 18, 58, 11);
                body(cr, pal::tan, w);
                cairo_arc(cr, head_cx, top + 16, 26, M_PI, 2 * M_PI);
                cairo_close_path(cr);
                body(cr, pal::tan, w);
                cairo_rectangle(cr, head_cx - 26, top + 8, 52, 7);
                body(cr, pal::red, w);
                break;
            case 10:  // graduation cap
                // The band is drawn before the board so the diamond board covers its top. The
                // tassel cord is stroked last, from the board's middle out and down.
                round_rect(cr, head_cx - 24, top + 2, 48, 20, 4);
                body(cr, hex(0x2E2B45), w);
                {
                    const double board[] = {head_cx - 44, top + 2, head_cx, top - 12, head_cx + 44, top + 2,
                                            head_cx, top + 14};
                    polygon(cr, board, 4);
                    body(cr, hex(0x3A3657), w);
                }
                cairo_move_to(cr, head_cx, top + 1);
                cairo_line_to(cr, head_cx + 30, top + 10);
                cairo_line_to(cr, head_cx + 30, top + 28);
                set(cr, pal::yellow);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
                break;
            case 11:  // chef's hat
                for (int i = 0; i < 3; ++i) {
                    // Three puffs, 16 apart, and then a band drawn over their lower parts.
                    circle(cr, head_cx - 16 + 16 * i, top - 18, 15);
                    body(cr, pal::white, w);
                }
                round_rect(cr, head_cx - 28, top - 14, 56, 28, 6);
                body(cr, pal::white, w);
                break;
            default:  // flower crown
                for (int i = 0; i < 6; ++i) {
                    // Six flowers spread from 1.05 pi to 1.95 pi in steps of 0.18 pi, on a circle
                    // just outside the head, which puts them across its top.
                    const double a = M_PI * (1.05 + 0.9 * i / 5);
                    const double x = head_cx + (head_r + 1) * std::cos(a), y = head_cy + (head_r + 1) * std::sin(a);
                    star(cr, x, y, 8, 5, 5);
                    body(cr, i % 2 ? pal::pink : pal::yellow, 1.2);
                    circle(cr, x, y, 2.5);
                    flat(cr, pal::orange);
                    // Starts a fresh path, so the next flower is not joined to this one.
                    cairo_new_path(cr);
                }
                break;
        }
    });
}

// ---- glasses ---------------------------------------------------------------

void lens_pair(cairo_t* cr, double r, Rgb rim, Rgb glass, double glass_alpha, bool square) {
    // Draws the arm from the back lens towards the head's edge first, then both lenses, then the
    // bridge. r sizes the lenses, and square swaps circles for rounded boxes 2r wide and 1.6r
    // tall.
    const double xs[] = {eye_back_x, eye_front_x};
    cairo_move_to(cr, eye_back_x - r, eye_y - 1);
    cairo_line_to(cr, head_cx - head_r + 2, eye_y - 3);
    set(cr, rim);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double x : xs) {
        if (square) {
            round_rect(cr, x - r, eye_y - r * 0.8, 2 * r, 1.6 * r, 3);
        } else {
            circle(cr, x, eye_y, r);
        }
        set(cr, glass, glass_alpha);
        // fill_preserve keeps the lens path so ink_line can draw the rim along it.
        cairo_fill_preserve(cr);
        ink_line(cr, rim, 2, 3.6);
    }
    // The bridge spans the gap between the two inner rims.
    cairo_move_to(cr, eye_back_x + r, eye_y - 1);
    cairo_line_to(cr, eye_front_x - r, eye_y - 1);
    set(cr, rim);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void glasses_strip(Output& out) {
    // Twelve variants. 0 is none, 1 to 5 are lens_pair styles differing in size, rim, tint and
    // opacity, 6 to 10 have their own cases, and 11 falls to the mask in default.
    strip(out, "system/glasses.png", puppet::glasses, 12, [&](cairo_t* cr, int v) {
        cairo_new_path(cr);
        switch (v) {
            case 0: break;  // none
            case 1: lens_pair(cr, 8, pal::ink, pal::white, 0.3, false); break;
            case 2: lens_pair(cr, 8, pal::blue, pal::white, 0.3, true); break;
            case 3: lens_pair(cr, 8, pal::red, pal::pink, 0.3, false); break;
            case 4: lens_pair(cr, 9, pal::ink, pal::night, 0.9, true); break;
            case 5: lens_pair(cr, 9, pal::gold, hex(0x6B4F1D), 0.85, false); break;
            case 6: {  // stars
                for (double x : {eye_back_x, eye_front_x}) {
                    star(cr, x, eye_y, 11, 5, 5);
                    body(cr, pal::yellow, 1.6);
                    circle(cr, x, eye_y, 3.2);
                    set(cr, pal::white, 0.8);
                    cairo_fill(cr);
                }
                break;
            }
            case 7: {  // hearts
                for (double x : {eye_back_x, eye_front_x}) {
                    heart(cr, x, eye_y, 10);
                    body(cr, pal::coral, 1.6);
                }
                break;
            }
            case 8:  // monocle on the front eye
                // Only the front eye gets a lens, and a gold chain curves down to 24 below it.
                circle(cr, eye_front_x, eye_y, 8.5);
                set(cr, pal::white, 0.35);
                cairo_fill_preserve(cr);
                outline(cr, 2.5);
                cairo_move_to(cr, eye_front_x + 4, eye_y + 8);
                cairo_curve_to(cr, eye_front_x + 6, eye_y + 16, eye_front_x - 2, eye_y + 20, eye_front_x - 4, eye_y + 24);
                set(cr, pal::gold);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
                break;
            case 9:  // swimming goggles with a strap round the head
                // The strap is drawn across the full head width first, so the lenses land on top
                // of it.
                round_rect(cr, head_cx - head_r - 1, eye_y - 4, 2 * head_r + 2, 8, 4);
                body(cr, pal::teal, 1.4);
                lens_pair(cr, 8.5, pal::teal, pal::sky, 0.6, false);
                break;
            case 10: {  // 3-D glasses
                // One white frame spans both eyes with 10 to spare each side. A red lens goes over
                // the back eye and a sky-coloured lens over the front eye.
                round_rect(cr, eye_back_x - 10, eye_y - 7, eye_front_x - eye_back_x + 20, 14, 3);
                body(cr, pal::white, 1.6);
                round_rect(cr, eye_back_x - 7, eye_y - 5, 14, 10, 2);
                set(cr, pal::red, 0.85);
                cairo_fill(cr);
                round_rect(cr, eye_front_x - 7, eye_y - 5, 14, 10, 2);
                set(cr, pal::sky, 0.85);
                cairo_fill(cr);
                break;
            }
            default:  // a masked hero
                // The outline runs from the head edge over both eyes and back. The two eye
                // ellipses are added as sub-paths of the same path.
                cairo_move_to(cr, head_cx - head_r + 2, eye_y - 2);
                cairo_curve_to(cr, eye_back_x - 6, eye_y - 12, eye_front_x + 6, eye_y - 12, eye_front_x + 14, eye_y - 4);
                cairo_curve_to(cr, eye_front_x + 10, eye_y + 8, eye_back_x, eye_y + 10, head_cx - head_r + 2, eye_y + 2);
                cairo_close_path(cr);
                for (double x : {eye_back_x, eye_front_x}) {
                    cairo_new_sub_path(cr);
                    ellipse(cr, x, eye_y, 4.5, 5.5);
                }
                // Even-odd leaves the eye ellipses unfilled as holes. Winding is restored
                // afterwards because the fill rule stays on the cairo context until it is changed.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                body(cr, pal::purple, 1.6);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                break;
        }
    });
}

// The head's shadow, drawn about the same pivot as the hair.
void head_shadow(Output& out) {
    // One image the size of the hair cell. The origin is moved to the hair's px, py, so the head
    // coordinates land where they do in hair_strip.
    Canvas cv(puppet::hair.w, puppet::hair.h);
    cairo_t* cr = cv.cr();
    cairo_translate(cr, puppet::hair.px, puppet::hair.py);
    // A disc 4 larger than the head, in 35% night colour, with no neck or hair.
    circle(cr, head_cx, head_cy, head_r + 4);
    set(cr, pal::night, 0.35);
    cairo_fill(cr);
    out.png(cv, "system/head_s.png");
}

}  // namespace

// Produces the head images in this order: hair, faces, hats, glasses, then the shadow.
void make_costumes_head(Output& out) {
    hair_strip(out);
    face_strip(out);
    hat_strip(out);
    glasses_strip(out);
    head_shadow(out);
}

}  // namespace art
