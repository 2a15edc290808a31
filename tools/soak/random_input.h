// Seeded random input for the soak: keys, mouse clicks and drags, and
// touches, as lines of the kit's input-script syntax for one frame. Presses
// never land on the close corner of the full-screen form, so the game never
// ends on its own.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace soak {

// A logical point; touches are sent in screen pixels.
struct Point {
    int x = 0;
    int y = 0;
};

struct Screen {
    int w = 960;        // logical width
    int h = 540;        // logical height
    int y_offset = 0;   // where the results screen puts its close corner
    double scale_x = 0.5;  // logical pixels per screen pixel
    double scale_y = 0.5;
};

class RandomInput {
public:
    explicit RandomInput(unsigned seed) : rng_(seed) {}

    // The script lines for `frame`: due releases first, then new events.
    std::string frame_lines(int frame, const Screen& screen);
    // True for a logical point on (or next to) a close corner.
    static bool near_close_corner(Point p, const Screen& screen);

private:
    struct Held {
        int release_frame;
        std::string line;  // what ends it, without the frame number
    };
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    Point safe_point(const Screen& screen);
    void hold(int frame, int min_frames, int max_frames, std::string release);

    std::mt19937 rng_;
    std::vector<Held> held_;
    bool mouse_down_ = false;
    bool contact_down_[4] = {};  // contacts 1..3
};

}  // namespace soak
