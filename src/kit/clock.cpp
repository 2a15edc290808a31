// Time: the millisecond clock (virtual in headless runs, so runs repeat
// exactly), waiting for a time or a key.
#include <cstdint>

#include "kit/kit_core.h"

namespace kit {

namespace {

// Headless runs count presented frames at 60 per second plus explicit waits.
struct VirtualClock {
    uint64_t flips = 0;
    uint64_t waited_ms = 0;
};
VirtualClock virtual_clock;

constexpr uint64_t frames_per_second = 60;
constexpr int wait_key_poll_ms = 5;

bool virtual_time() { return run_options().headless; }

}  // namespace

void clock_reset() { virtual_clock = VirtualClock{}; }

void clock_flip() { ++virtual_clock.flips; }

}  // namespace kit

int GetNowCount() {
    if (kit::virtual_time())
        return static_cast<int>(kit::virtual_clock.flips * 1000 / kit::frames_per_second + kit::virtual_clock.waited_ms);
    return static_cast<int>(SDL_GetTicks64());
}

int WaitTimer(int ms) {
    if (ms <= 0) return 0;
    if (kit::virtual_time())
        kit::virtual_clock.waited_ms += static_cast<uint64_t>(ms);
    else
        SDL_Delay(static_cast<Uint32>(ms));
    return 0;
}

int WaitKey() {
    kit::Core& c = kit::core();
    if (kit::virtual_time() || !c.window) return 0;
    unsigned presses = kit::input_key_presses();
    while (!c.closed && kit::stop_signal() == 0 && kit::input_key_presses() == presses) {
        kit::pump_events();
        SDL_Delay(kit::wait_key_poll_ms);
    }
    return 0;
}
