// The display's frame interval, from the refresh rate the window system
// reports rather than from half a second of flips: the answer is the same
// and the first frame is shown that much sooner.
#include "kit/kit.h"
#include "shell/startup.h"

namespace shell {

int measure_frame_interval() {
    constexpr int ms_per_second = 1000;
    const int hz = GetRefreshRate();
    return hz > 0 ? ms_per_second / hz : 0;
}

}  // namespace shell
