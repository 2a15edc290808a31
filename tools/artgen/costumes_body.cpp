// Shirts (torso1), bottoms (torso2), arms, legs, shoes, guns, backpacks and
// the body shadows. Every part is drawn about its joint; the puppet faces
// right (the rig mirrors it).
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
// The default outline width for the costume parts here.
constexpr double w = line::small;

// ---- torso -----------------------------------------------------------------

// The upper body outline: shoulders rounded, from y 3 to `bottom`.
void torso_path(cairo_t* cr, double bottom, double flare = 0) {
    // The figure faces right, so the front shoulder curves from (6, 2) out to x 16 at y 16 and the
    // back runs down at x -12. flare widens the hem by that much on both sides, so flare 4 gives a
    // hem from -16 to 20.
    cairo_new_path(cr);
    cairo_move_to(cr, -4, 2);
    cairo_line_to(cr, 6, 2);
    cairo_curve_to(cr, 14, 3, 16, 8, 16, 16);
    cairo_line_to(cr, 16 + flare, bottom);
    cairo_line_to(cr, -12 - flare, bottom);
    cairo_line_to(cr, -12, 16);
    cairo_curve_to(cr, -12, 8, -10, 3, -4, 2);
    cairo_close_path(cr);
}

struct Shirt {
    Rgb colour;
    // Chooses the decoration drawn by shirt_detail; 0 and unknown values draw none.
    int detail;
};

// Called inside a clip to the torso, so stripes and collars wider than the body are trimmed to it.
void shirt_detail(cairo_t* cr, const Shirt& s) {
    const Rgb dark = darken(s.colour, 0.3);
    switch (s.detail) {
        case 1: star(cr, 3, 26, 7, 3, 5); body(cr, pal::yellow, 1.2); break;
        case 2:
            for (int i = 0; i < 4; ++i) {
                // Four white stripes, each 4 tall, at y 12, 21, 30 and 39.
                cairo_rectangle(cr, -12, 12 + 9 * i, 28, 4);
                set(cr, pal::white, 0.8);
                cairo_fill(cr);
            }
            break;
        case 3:  // hoodie pocket and strings
            round_rect(cr, -8, 30, 20, 12, 4);
            body(cr, dark, 1.2);
            cairo_move_to(cr, 0, 4);
            cairo_line_to(cr, 0, 16);
            cairo_move_to(cr, 6, 4);
            cairo_line_to(cr, 6, 14);
            set(cr, pal::white);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            break;
        case 4: heart(cr, 3, 26, 7); body(cr, pal::coral, 1.2); break;
        case 5:
            cairo_move_to(cr, -12, 24);
            // A zigzag from x -12 to 16 in steps of 4, dipping to y 30 on even i and rising to 24
            // on odd i.
            for (int i = 0; i < 7; ++i) cairo_line_to(cr, -12 + 4 * (i + 1), i % 2 ? 24 : 30);
            set(cr, pal::yellow);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            break;
        case 6: {  // sailor collar and scarf
            // Sailor shirt: a blue collar below the neck and a red scarf hanging from its point.
            const double collar[] = {-10, 4, 14, 4, 10, 16, 2, 22, -6, 16};
            polygon(cr, collar, 5);
            body(cr, pal::blue, 1.2);
            const double scarf[] = {-1, 18, 5, 18, 8, 30, 2, 26, -4, 30};
            polygon(cr, scarf, 5);
            body(cr, pal::red, 1.2);
            break;
        }
        case 7: {
            // A six-point lightning bolt from (5, 12) down to (-2, 40).
            const double bolt[] = {5, 12, -4, 28, 2, 28, -2, 40, 9, 22, 3, 22};
            polygon(cr, bolt, 6);
            body(cr, pal::yellow, 1.2);
            break;
        }
        case 8:  // a dress: ribbon at the waist
            cairo_rectangle(cr, -12, 30, 28, 5);
            body(cr, pal::white, 1.2);
            circle(cr, 2, 32, 3);
            body(cr, pal::red, 1);
            break;
        // A bold white numeral centred at (3, 27).
        case 9: text(cr, "7", 3, 27, TextStyle{17, true, pal::white, 2}, Align::centre); break;
        case 10:
            cairo_move_to(cr, -2, 3);
            cairo_line_to(cr, 2, 12);
            cairo_line_to(cr, 8, 3);
            set(cr, pal::white);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            break;
        case 11:  // lab coat: open front and pocket
            // Lab coat: a translucent strip down the open front from x -1 to 5, and a small breast
            // pocket.
            cairo_rectangle(cr, -1, 4, 6, 46);
            set(cr, pal::sky, 0.5);
            cairo_fill(cr);
            round_rect(cr, 7, 28, 7, 8, 1.5);
            body(cr, pal::white, 1);
            break;
        case 12: {  // tuxedo
            // Tuxedo: a white shirt front narrowing towards the waist, and a red bow tie of two
            // triangles meeting at (3, 9).
            const double front[] = {-2, 3, 8, 3, 5, 40, 1, 40};
            polygon(cr, front, 4);
            body(cr, pal::white, 1.2);
            const double tie[] = {-3, 6, 3, 9, 9, 6, 9, 12, 3, 9, -3, 12};
            polygon(cr, tie, 6);
            body(cr, pal::red, 1);
            break;
        }
        case 13:
            for (int i = 0; i < 5; ++i) {
                // Five small stars: x steps by 6 with i % 3 and y alternates between 14 and 26
                // with i % 2, while i 3 and 4 also move 3 right and 8 down.
                star(cr, -7 + 6 * (i % 3) + (i / 3) * 3, 14 + 12 * (i % 2) + 8 * (i / 3), 4, 2, 5);
                body(cr, i % 2 ? pal::yellow : pal::pink, 0.8);
            }
            break;
        case 14:
            // A dark line across y 24 with three white buttons above it, at x -8, 2 and 12.
            cairo_move_to(cr, -12, 24);
            cairo_line_to(cr, 16, 24);
            set(cr, pal::ink);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            for (int i = 0; i < 3; ++i) {
                circle(cr, -8 + 10 * i, 17, 1.5);
                flat(cr, pal::white);
                cairo_new_path(cr);
            }
            break;
        default: break;
    }
}

// Built once on the first call. A shirt's place in this list is its column in torso1.png, so
// reordering the list moves costumes.
const std::vector<Shirt>& shirts() {
    static const std::vector<Shirt> list = {
        {pal::white, 0},          {pal::red, 1},    {pal::blue, 2},     {pal::green, 3},
        {pal::yellow, 4},         {pal::purple, 5}, {pal::white, 6},    {hex(0x34314A), 7},
        {pal::pink, 8},           {pal::orange, 9}, {pal::teal, 10},    {hex(0xF0F4F8), 11},
        {hex(0x2E2B45), 12},      {pal::sky, 13},   {pal::grey, 14},
    };
    return list;
}

void torso1_strip(Output& out) {
    costume_strip(out, "system/torso1.png", puppet::torso, static_cast<int>(shirts().size()), [](cairo_t* cr, int v) {
        const Shirt& s = shirts()[v];
        // The neck patch is drawn first so that the shirt covers its lower part.
        round_rect(cr, -3, -3, 8, 9, 3);
        body(cr, pal::skin, w);
        // Only the lab coat (detail 11) flares, by 4 on each side.
        torso_path(cr, 50, s.detail == 11 ? 4 : 0);
        body(cr, s.colour, w);
        cairo_save(cr);
        // The clip uses the unflared outline, so even on the lab coat the details stop at the
        // plain torso edge.
        torso_path(cr, 50);
        cairo_clip(cr);
        shirt_detail(cr, s);
        cairo_restore(cr);
    });
}

struct Bottom {
    Rgb colour;
    int shape;  // 0 shorts, 1 skirt, 2 overalls, 3 tutu, 4 grass skirt
    int detail;
};

// Thirteen bottoms; each entry's index is its column in torso2.png.
void torso2_strip(Output& out) {
    const std::vector<Bottom> list = {
        {pal::blue, 0, 0},   {pal::tan, 0, 1},      {pal::red, 1, 0},   {hex(0x4A6FA5), 0, 2},
        {pal::green, 1, 3},  {hex(0x34314A), 0, 1}, {hex(0x4A6FA5), 2, 0}, {pal::pink, 3, 0},
        {pal::purple, 0, 4}, {hex(0xC0392B), 1, 5}, {pal::white, 0, 0}, {pal::orange, 0, 6},
        {pal::green, 4, 0},
    };
    costume_strip(out, "system/torso2.png", puppet::torso, static_cast<int>(list.size()), [&](cairo_t* cr, int v) {
        const Bottom& b = list[v];
        cairo_new_path(cr);
        switch (b.shape) {
            // Skirt: a trapezoid that is 28 wide at the waist (y 40) and 40 wide at the hem (y
            // 59).
            case 1:
                cairo_move_to(cr, -12, 40);
                cairo_line_to(cr, 16, 40);
                cairo_line_to(cr, 22, 59);
                cairo_line_to(cr, -18, 59);
                cairo_close_path(cr);
                break;
            case 2:
                // Overalls: a bib from y 18 and shorts from y 38, as separate sub-paths that
                // overlap between 38 and 44.
                round_rect(cr, -9, 18, 22, 26, 3);
                cairo_new_sub_path(cr);
                round_rect(cr, -13, 38, 30, 20, 4);
                break;
            case 3:
                ellipse(cr, 2, 46, 24, 9);
                break;
            case 4:
                cairo_move_to(cr, -13, 40);
                cairo_line_to(cr, 17, 40);
                // Grass-skirt hem: nine points from x 19 down to -17 in steps of 4.5, alternating
                // between y 60 and 52.
                for (int i = 0; i <= 8; ++i) cairo_line_to(cr, 19 - i * 4.5, i % 2 ? 52 : 60);
                cairo_close_path(cr);
                break;
            default:
                // Shorts, the default shape: waist at y 38, hem at y 58.
                round_rect(cr, -13, 38, 30, 20, 4);
                break;
        }
        // Winding makes the overlapping bib and shorts fill as one; even-odd would leave their
        // overlap empty.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        body(cr, b.colour, w);
        // Belt line and details.
        if (b.shape != 3) {
            cairo_rectangle(cr, -13, 38, 30, 4);
            body(cr, darken(b.colour, 0.25), 1);
        }
        switch (b.detail) {
            case 1:
                round_rect(cr, 0, 37, 6, 6, 1);
                body(cr, pal::yellow, 1);
                break;
            case 2:
            case 5:
                for (int i = 0; i < 3; ++i) {
                    cairo_rectangle(cr, -12 + 10 * i, 42, 2, 16);
                    set(cr, b.detail == 2 ? pal::gold : pal::yellow, 0.8);
                    cairo_fill(cr);
                }
                break;
            case 3:
                for (int i = 0; i < 5; ++i) {
                    cairo_move_to(cr, -12 + 7 * i, 42);
                    // Five pleat lines fanning slightly outwards, from x -12 + 7i at the belt to
                    // -15 + 8.5i at the hem.
                    cairo_line_to(cr, -15 + 8.5 * i, 58);
                }
                set(cr, darken(b.colour, 0.3));
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
                break;
            case 4:
                star(cr, 2, 50, 5, 2, 5);
                body(cr, pal::yellow, 1);
                break;
            case 6:
                // One white stripe down the side, from x 12 to 15.
                cairo_rectangle(cr, 12, 42, 3, 16);
                set(cr, pal::white);
                cairo_fill(cr);
                break;
            default: break;
        }
    });
}

// ---- limbs -----------------------------------------------------------------

struct Sleeve {
    Rgb colour;
    double length;  // how far the sleeve reaches down the arm
    int hand;       // 0 skin, 1 glove, 2 robot, 3 boxing glove
};

void arm_strip(Output& out) {
    const std::vector<Sleeve> list = {
        {pal::white, 16, 0}, {pal::red, 16, 0},  {pal::blue, 40, 0},   {pal::green, 40, 0},
        {pal::yellow, 16, 0}, {pal::purple, 40, 0}, {pal::white, 22, 1}, {hex(0x34314A), 16, 0},
        {pal::pink, 12, 0},   {pal::orange, 22, 0}, {pal::teal, 16, 0},  {hex(0xF0F4F8), 40, 1},
        {pal::grey, 44, 2},   {pal::red, 16, 3},
    };
    costume_strip(out, "system/arm.png", puppet::arm, static_cast<int>(list.size()), [&](cairo_t* cr, int v) {
        const Sleeve& s = list[v];
        // The bare arm is grey for the robot hand (2) and skin otherwise; the sleeve drawn over it
        // runs from 5 above the pivot down to s.length.
        round_rect(cr, -4.5, -3, 9, arm_length - 4, 4.5);
        body(cr, s.hand == 2 ? pal::grey : pal::skin, w);
        round_rect(cr, -5.5, -5, 11, s.length + 5, 5.5);
        body(cr, s.colour, w);
        // Indexed by s.hand, so hand values must stay from 0 to 3.
        const Rgb hand_colours[] = {pal::skin, pal::white, pal::grey, pal::red};
        // The hand is centred hand_r above arm_length, so its lower edge meets the end of the arm;
        // the boxing glove is larger, with radius 8.5.
        circle(cr, 0, arm_length - hand_r, s.hand == 3 ? 8.5 : hand_r);
        body(cr, hand_colours[s.hand], w);
    });
}

struct Legwear {
    Rgb colour;
    int pattern;  // 0 plain, 1 stripes, 2 sock, 3 knee pad
    Rgb second;
};

void leg_strip(Output& out) {
    const std::vector<Legwear> list = {
        {pal::skin, 0, pal::skin},       {pal::skin, 2, pal::white},     {hex(0x4A6FA5), 0, pal::blue},
        {hex(0x34314A), 0, pal::ink},    {pal::white, 1, pal::red},      {pal::green, 0, pal::green},
        {pal::tan, 0, pal::tan},         {pal::purple, 1, pal::pink},    {pal::grey, 3, pal::steel},
        {pal::skin, 3, pal::orange},     {pal::pink, 0, pal::pink},      {pal::yellow, 1, pal::orange},
    };
    costume_strip(out, "system/leg.png", puppet::leg, static_cast<int>(list.size()), [&](cairo_t* cr, int v) {
        const Legwear& l = list[v];
        // The leg is filled, then clipped to the same shape for the pattern, then restored and
        // stroked again so that the pattern cannot cover the outline.
        round_rect(cr, -5.5, -3, 11, leg_length, 5);
        body(cr, l.colour, w);
        cairo_save(cr);
        round_rect(cr, -5.5, -3, 11, leg_length, 5);
        cairo_clip(cr);
        switch (l.pattern) {
            case 1:
                for (int i = 0; i < 6; ++i) {
                    // Six stripes, each 4 tall, at y 4, 12 and so on up to 44.
                    cairo_rectangle(cr, -6, 4 + 8 * i, 12, 4);
                    set(cr, l.second);
                    cairo_fill(cr);
                }
                break;
            case 2:
                // The sock rectangle runs to y 60 and is trimmed by the clip where the leg ends.
                cairo_rectangle(cr, -6, 30, 12, 30);
                set(cr, l.second);
                cairo_fill(cr);
                break;
            case 3:
                // Knee pad: a rounded patch from y 20 to 29.
                round_rect(cr, -6, 20, 12, 9, 3);
                set(cr, l.second);
                cairo_fill(cr);
                break;
            default: break;
        }
        cairo_restore(cr);
        round_rect(cr, -5.5, -3, 11, leg_length, 5);
        outline(cr, w);
    });
}

struct Shoe {
    Rgb colour;
    double top;  // boot height: where the shoe starts, below the hip
    int detail;  // 0 sneaker, 1 plain, 2 rocket, 3 skate, 4 frog
};

void shoes_strip(Output& out) {
    const std::vector<Shoe> list = {
        {pal::red, 44, 0},       {pal::blue, 44, 0},    {hex(0x2E2B45), 30, 1}, {pal::brown, 32, 1},
        {pal::yellow, 26, 1},    {pal::pink, 47, 1},    {pal::green, 44, 4},    {pal::white, 44, 0},
        {pal::grey, 36, 2},      {pal::purple, 40, 3},  {pal::purple, 36, 0},   {pal::tan, 32, 1},
    };
    costume_strip(out, "system/shoes.png", puppet::shoes, static_cast<int>(list.size()), [&](cairo_t* cr, int v) {
        const Shoe& s = list[v];
        // Skates lift the sole by 5, so their wheels (radius 2.5, centred 2.5 below it) end at
        // leg_length like the other soles.
        const double sole = leg_length - (s.detail == 3 ? 5 : 0);
        cairo_new_path(cr);
        // The shoe runs from the boot top down to the sole, with the toe curving out to x 10 on
        // the front (+x) side.
        cairo_move_to(cr, -6.5, s.top);
        cairo_line_to(cr, 5.5, s.top);
        cairo_line_to(cr, 5.5, sole - 8);
        cairo_curve_to(cr, 9.5, sole - 8, 10, sole - 5, 10, sole);
        cairo_line_to(cr, -7, sole);
        cairo_close_path(cr);
        body(cr, s.colour, w);
        cairo_rectangle(cr, -7, sole - 2.5, 17, 2.5);
        // A 2.5-tall sole strip: white on sneakers, a darker shade of the shoe colour otherwise.
        body(cr, s.detail == 0 ? pal::white : darken(s.colour, 0.4), 1);
        switch (s.detail) {
            case 0:
                cairo_move_to(cr, -1, sole - 8);
                // Sneaker: a short white stripe on the side.
                cairo_line_to(cr, 4, sole - 6);
                set(cr, pal::white);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
                break;
            case 2:
                // Rocket boots: a flame glow just under the sole.
                glow(cr, -1, sole + 1, 0, 5, pal::orange, 0.9);
                break;
            case 3:
                for (double x : {-4.0, 6.0}) {
                    // Two wheels, at x -4 and 6.
                    circle(cr, x, sole + 2.5, 2.5);
                    body(cr, pal::yellow, 1);
                }
                break;
            case 4:
                for (double x : {1.0, 6.0}) {
                    // Frog shoes: two white eyes above the toe, at y sole - 9.
                    circle(cr, x, sole - 9, 2.2);
                    body(cr, pal::white, 1);
                }
                break;
            default: break;
        }
    });
}

// ---- gun -------------------------------------------------------------------

// Hangs from the far shoulder and turns with the far arm: the barrel points
// along +y (forward when the arm is raised), the grip sits in the hand.
void gun_strip(Output& out) {
    struct Blaster {
        Rgb body, trim;
        int shape;  // 0 pistol, 1 ray gun, 2 wand, 3 carrot, 4 banana, 5 pencil, 6 heart
    };
    const std::vector<Blaster> list = {
        {pal::grey, pal::steel, 0},  {pal::sky, pal::blue, 0},     {pal::red, pal::yellow, 1},
        {pal::mint, pal::green, 1},  {pal::yellow, pal::gold, 0},  {pal::pink, pal::coral, 6},
        {pal::orange, pal::green, 3}, {pal::yellow, pal::brown, 4}, {pal::purple, pal::yellow, 2},
        {pal::yellow, pal::pink, 5}, {pal::teal, pal::orange, 1},  {hex(0x34314A), pal::red, 0},
    };
    // This is the hand centre used in arm_strip, and each shape below is placed relative to it, so
    // the hand covers the grip.
    const double grip_y = arm_length - hand_r;  // where the hand holds it
    // Twelve blasters; shapes 0, 1 and 6 share the default body and differ only in their extras.
    costume_strip(out, "system/gun.png", puppet::gun, static_cast<int>(list.size()), [&](cairo_t* cr, int v) {
        const Blaster& b = list[v];
        cairo_new_path(cr);
        switch (b.shape) {
            case 2:  // wand
                // Wand: a thin stick starting 10 above the grip, with a star 34 below grip_y at
                // its far end.
                round_rect(cr, -1.5, grip_y - 10, 4, 40, 2);
                body(cr, b.body, w);
                star(cr, 0.5, grip_y + 34, 9, 4, 5);
                body(cr, b.trim, w);
                break;
            case 3:  // carrot
                // Carrot: a triangle narrowing to a point 30 below the grip, with three leaf
                // ellipses above it.
                cairo_move_to(cr, -5, grip_y - 6);
                cairo_line_to(cr, 6, grip_y - 6);
                cairo_line_to(cr, 1, grip_y + 30);
                cairo_close_path(cr);
                body(cr, b.body, w);
                for (int i = -1; i <= 1; ++i) {
                    ellipse(cr, 0.5 + 4 * i, grip_y - 11, 2.5, 6);
                    body(cr, b.trim, 1);
                }
                break;
            case 4:  // banana
                // Banana: two curves bowing towards +x that meet at a tip 30 below the grip.
                cairo_move_to(cr, -2, grip_y - 8);
                cairo_curve_to(cr, 8, grip_y, 10, grip_y + 18, 4, grip_y + 30);
                cairo_curve_to(cr, 4, grip_y + 16, 2, grip_y + 4, -6, grip_y - 4);
                cairo_close_path(cr);
                body(cr, b.body, w);
                break;
            case 5:  // pencil
                round_rect(cr, -3, grip_y - 12, 7, 34, 1);
                body(cr, b.body, w);
                {
                    // The pencil's point sits below the shaft, and the trim-coloured band sits
                    // above it.
                    const double tip[] = {-3, grip_y + 22, 4, grip_y + 22, 0.5, grip_y + 32};
                    polygon(cr, tip, 3);
                    body(cr, pal::tan, w);
                }
                round_rect(cr, -3, grip_y - 16, 7, 5, 1);
                body(cr, b.trim, w);
                break;
            default: {  // pistol, ray gun, heart blaster
                // A grip block behind the hand, then the barrel reaching 20 below grip_y, then a
                // muzzle tip reaching 28 below it.
                round_rect(cr, -9, grip_y - 3, 8, 12, 2);
                body(cr, b.trim, w);
                round_rect(cr, -2, grip_y - 10, 11, 30, 4);
                body(cr, b.body, w);
                round_rect(cr, 0.5, grip_y + 18, 6, 10, 2);
                body(cr, b.trim, w);
                if (b.shape == 1) {
                    for (int i = 0; i < 3; ++i) {
                        // Ray-gun rings at 6-unit steps along the barrel, narrowing from 7 to 5.
                        ellipse(cr, 3.5, grip_y + 2 + 6 * i, 7 - i, 2);
                        body(cr, b.trim, 1);
                    }
                }
                if (b.shape == 6) {
                    heart(cr, 3.5, grip_y + 4, 6);
                    body(cr, pal::white, 1);
                }
                // Gloss covers the barrel rectangle only.
                gloss(cr, -2, grip_y - 10, 11, 30, 0.4);
                break;
            }
        }
    });
}

// ---- backpack ----------------------------------------------------------------

// Hangs from the neck behind the torso; only what sticks out behind the back
// (x below -12) and above the shoulders shows.
void backpack_strip(Output& out) {
    // Must equal the number of variants the switch draws: cases 0 to 11, plus the default, which
    // draws the teddy for 12.
    const int count = 13;
    costume_strip(out, "system/backpack.png", puppet::backpack, count, [&](cairo_t* cr, int v) {
        cairo_new_path(cr);
        auto pack = [&](Rgb c, double x0, double top, double wd, double ht) {
            round_rect(cr, x0, top, wd, ht, 7);
            body(cr, c, w);
            // A pocket low on the bag, 60% of its width, reaching 3 further back than the bag's
            // back edge.
            round_rect(cr, x0 - 3, top + ht * 0.5, wd * 0.6, ht * 0.35, 4);
            body(cr, lighten(c, 0.2), w);
        };
        auto wing = [&](Rgb c, int kind) {
            for (int i = 0; i < 2; ++i) {
                cairo_save(cr);
                // Both wings pivot at (-6, 14); the second is turned a further 0.35 radians and
                // drawn darker, giving a pair fanned out behind the back.
                cairo_translate(cr, -6, 14);
                cairo_rotate(cr, -0.35 - 0.35 * i);
                cairo_new_path(cr);
                if (kind == 0) {  // feathers
                    ellipse(cr, -20, 0, 22, 9);
                } else if (kind == 1) {  // bat
                    // Bat wing: a jagged polygon reaching 34 back from the pivot.
                    cairo_move_to(cr, 0, -4);
                    cairo_line_to(cr, -34, -10);
                    cairo_line_to(cr, -28, 0);
                    cairo_line_to(cr, -20, -2);
                    cairo_line_to(cr, -14, 6);
                    cairo_line_to(cr, 0, 4);
                    cairo_close_path(cr);
                } else {  // butterfly
                    circle(cr, -16, -2, 14);
                }
                body(cr, i ? darken(c, 0.1) : c, w);
                cairo_restore(cr);
            }
        };
        switch (v) {
            // Variant 0 leaves its cell empty, for no backpack.
            case 0: break;  // none
            case 1: pack(pal::red, -26, 8, 22, 34); break;
            case 2: pack(pal::green, -28, 6, 26, 40); break;
            case 3: pack(pal::yellow, -25, 10, 20, 28); break;
            case 4: wing(pal::white, 0); break;
            case 5: wing(hex(0x4A3F6B), 1); break;
            case 6:  // jetpack
                for (int i = 0; i < 2; ++i) {
                    round_rect(cr, -28 + 9 * i, 8, 10, 32, 5);
                    body(cr, pal::grey, w);
                    // Each flame is a triangle under its tank, from y 40 down to 54.
                    const double flame[] = {-26 + 9.0 * i, 40, -20 + 9.0 * i, 40, -23 + 9.0 * i, 54};
                    polygon(cr, flame, 3);
                    body(cr, pal::orange, 1);
                }
                break;
            case 7:  // turtle shell
                ellipse(cr, -12, 28, 18, 22);
                body(cr, pal::green, w);
                for (int i = 0; i < 3; ++i) {
                    circle(cr, -20 + 4 * (i % 2), 16 + 10 * i, 5);
                    body(cr, pal::mint, 1);
                }
                break;
            case 8:  // cape
                cairo_move_to(cr, -4, 4);
                // Cape: a curve from the neck sweeping back to x -30 at y 58, closed along a
                // straight hem to x 2.
                cairo_curve_to(cr, -20, 10, -26, 40, -30, 58);
                cairo_line_to(cr, 2, 58);
                cairo_close_path(cr);
                body(cr, pal::red, w);
                break;
            case 9:  // guitar
                cairo_save(cr);
                // The guitar is drawn about (-14, 30), turned 0.5 radians, with its body 8 below
                // that point and its neck running from 2 to 30 above it.
                cairo_translate(cr, -14, 30);
                cairo_rotate(cr, 0.5);
                ellipse(cr, 0, 8, 11, 14);
                body(cr, pal::orange, w);
                round_rect(cr, -2.5, -30, 5, 28, 2);
                body(cr, pal::brown, w);
                circle(cr, 0, 8, 3.5);
                flat(cr, pal::ink);
                cairo_restore(cr);
                break;
            case 10: wing(pal::pink, 2); break;
            case 11:  // rocket
                // Rocket: a white body with a sky-blue porthole and red fins at its base.
                round_rect(cr, -28, 4, 14, 40, 7);
                body(cr, pal::white, w);
                circle(cr, -21, 18, 4);
                body(cr, pal::sky, 1);
                {
                    const double fins[] = {-30, 34, -12, 34, -10, 46, -32, 46};
                    polygon(cr, fins, 4);
                    body(cr, pal::red, w);
                }
                break;
            default:  // teddy bear peeking over the shoulder
                // The teddy reuses a tan pack as its body, with a head at (-18, 8) peeking above
                // the shoulder and two ears.
                pack(pal::tan, -26, 14, 20, 30);
                circle(cr, -18, 8, 10);
                body(cr, pal::tan, w);
                for (double x : {-26.0, -11.0}) {
                    circle(cr, x, 0, 4);
                    body(cr, pal::tan, w);
                }
                circle(cr, -14, 8, 1.6);
                flat(cr, pal::ink);
                break;
        }
    });
}

// ---- shadows -----------------------------------------------------------------

void shadow(Output& out, const char* file, int cw, int ch, double px, double py, double x0, double y0,
            double sw, double sh) {
    Canvas cv(cw, ch);
    cairo_t* cr = cv.cr();
    // The origin moves to the pivot (px, py), and a radius of half the shorter side rounds the
    // rectangle into a pill.
    cairo_translate(cr, px, py);
    round_rect(cr, x0, y0, sw, sh, std::min(sw, sh) / 2);
    set(cr, pal::night, 0.35);
    cairo_fill(cr);
    out.png(cv, file);
}

void shadows(Output& out) {
    // Body shadow: a 50 x 60 canvas with its pivot at (25, 0), holding a 30 x 58 pill that starts
    // at x -13.
    shadow(out, "system/body_s.png", 50, 60, 25, 0, -13, 0, 30, 58);
    shadow(out, "system/arm_s.png", 20, 54, 10, 5, -5, -5, 10, arm_length + 4);
    // The same pill as arm_s on a canvas twice as wide, with the pivot moved to the new centre.
    shadow(out, "system/arm2_s.png", 40, 54, 20, 5, -5, -5, 10, arm_length + 4);
    // The leg's pill matches the leg shape: 12 wide, starting 3 above the pivot, leg_length long.
    shadow(out, "system/leg_s.png", 18, 58, 9, 3, -6, -3, 12, leg_length);
}

}  // namespace

void make_costumes_body(Output& out) {
    // Each step writes its own files under system/.
    torso1_strip(out);
    torso2_strip(out);
    arm_strip(out);
    leg_strip(out);
    shoes_strip(out);
    gun_strip(out);
    backpack_strip(out);
    shadows(out);
}

}  // namespace art
