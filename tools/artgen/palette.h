// One palette and one set of line weights for every picture, so that the
// cabinet, the panels and the costumes read as one family.
#pragma once

namespace art {

struct Rgb {
    double r, g, b;
};

constexpr Rgb hex(unsigned v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

constexpr Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
constexpr Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
constexpr Rgb darken(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

namespace pal {
inline constexpr Rgb ink = hex(0x2B2342);      // every outline
inline constexpr Rgb white = hex(0xFFFFFF);
inline constexpr Rgb cream = hex(0xFFF5DE);    // paper, cards
inline constexpr Rgb paper = hex(0xF6E7C8);
inline constexpr Rgb navy = hex(0x232850);     // dark panels
inline constexpr Rgb night = hex(0x171A36);
inline constexpr Rgb cabinet = hex(0x5B47B5);  // the slot machine's body
inline constexpr Rgb violet = hex(0x7E5CD6);
inline constexpr Rgb sky = hex(0x5BC8F5);
inline constexpr Rgb blue = hex(0x3A7DF0);
inline constexpr Rgb teal = hex(0x28C2B0);
inline constexpr Rgb mint = hex(0x8EE07A);
inline constexpr Rgb green = hex(0x3FAE5A);
inline constexpr Rgb yellow = hex(0xFFD447);
inline constexpr Rgb gold = hex(0xF2A81D);
inline constexpr Rgb orange = hex(0xFF8A3D);
inline constexpr Rgb coral = hex(0xFF6160);
inline constexpr Rgb red = hex(0xE03A45);
inline constexpr Rgb pink = hex(0xFF9EC0);
inline constexpr Rgb purple = hex(0x9B59D0);
inline constexpr Rgb brown = hex(0x8A5A3B);
inline constexpr Rgb tan = hex(0xD9A866);
inline constexpr Rgb grey = hex(0x9BA0B8);
inline constexpr Rgb steel = hex(0x6C7291);
inline constexpr Rgb skin = hex(0xFFD9BC);
inline constexpr Rgb blush = hex(0xFF9A9A);
}  // namespace pal

// Line weights: outlines are ink, drawn after the fill, never thinner than
// these at 100 %.
namespace line {
inline constexpr double big = 3.5;    // panels, cabinet, large badges
inline constexpr double mid = 2.5;    // buttons, icons, symbols
inline constexpr double small = 1.6;  // costume parts, pet
}  // namespace line

}  // namespace art
