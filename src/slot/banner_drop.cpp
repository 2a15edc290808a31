#include "slot/banner_drop.h"

#include "kit/kit.h"

namespace slot {

namespace {

constexpr int counter_max = 13;
constexpr int banner_x = 374;

// By counter 1..10 (10 and above alike): the y step and the frame.
struct Drop {
    int step;
    int frame;
};
constexpr Drop drops[] = {
    {-39, 0}, {-27, 0}, {-15, 0}, {-3, 0}, {3, 0}, {1, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4},
};
constexpr int last_drop = 10;

}  // namespace

// Drawn without y_offset: the banners hang from the top of the window.
void banner_drop(int& counter, bool on, const std::array<int, 5>& frames) {
    if (on) {
        if (counter < counter_max) ++counter;
    } else if (counter > 0) {
        --counter;
    }
    if (counter <= 0) return;
    const Drop& d = drops[(counter < last_drop ? counter : last_drop) - 1];
    DrawGraph(banner_x, 2 * d.step + 8, frames[d.frame], TRUE);
}

}  // namespace slot
