#include "kit/kit.h"
#include "shell/startup.h"

namespace shell {

namespace {

constexpr int measure_ms = 500;

}  // namespace

int measure_frame_interval() {
    ScreenFlip();
    const int start = GetNowCount();
    int count = 0;
    while (GetNowCount() - start < measure_ms) {
        ScreenFlip();
        ++count;
    }
    return count > 0 ? measure_ms / count : 0;
}

}  // namespace shell
