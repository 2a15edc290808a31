#include "core/motion.h"

namespace {

// Fraction of a tenth of the distance added to `to`, by frames left (t1 - t).
constexpr double overshoot[10] = {
    0,      // t = t1 (handled before the table)
    -0.1,   // 1
    -0.2,   // 2
    -0.1,   // 3
    0,      // 4
    0.3,    // 5
    0.5,    // 6
    0.6,    // 7
    0.5,    // 8
    0.3,    // 9
};
constexpr int overshoot_frames = 9;
// The linear part ends this many frames before t1, where it reaches `to`.
constexpr int settle_frames = 10;

template <typename T>
double slide(int t, int t0, int t1, T from, T to, double h) {
    if (t < t1 - overshoot_frames) {
        const double d = static_cast<double>(to) - static_cast<double>(from);
        return (t - t0) * (d / (t1 - t0 - settle_frames)) + static_cast<double>(from);
    }
    return static_cast<double>(to) + overshoot[t1 - t] * h;
}

}  // namespace

int slide_int(int t, int t0, int t1, int from, int to) {
    if (t >= t1) return to;
    if (t <= t0) return from;
    const int h = static_cast<int>((static_cast<double>(to) - from) * 0.1);
    return static_cast<int>(slide(t, t0, t1, from, to, h));
}

double slide_real(int t, int t0, int t1, double from, double to) {
    if (t >= t1) return to;
    if (t <= t0) return from;
    return slide(t, t0, t1, from, to, (to - from) * 0.1);
}
