// Display metrics and sleeping.
#include <chrono>
#include <thread>

#include "kit/kit_run.h"
#include "platform/platform.h"

namespace {

// A headless run has no display; it plays the part of a common desktop.
constexpr int headless_screen_w = 1920;
constexpr int headless_screen_h = 1080;

}  // namespace

int GetSystemMetrics(int index) {
    if (index != SM_CXSCREEN && index != SM_CYSCREEN) return 0;
    const bool want_w = index == SM_CXSCREEN;
    const kit::RunOptions& options = kit::run_options();
    if (options.screen_w > 0 && options.screen_h > 0)
        return want_w ? options.screen_w : options.screen_h;
    if (options.headless) return want_w ? headless_screen_w : headless_screen_h;
    int w = 0;
    int h = 0;
    if (!kit::desktop_size(&w, &h)) return 0;
    return want_w ? w : h;
}

// Headless runs go as fast as they can (their clock is virtual), so the
// frame pacing and the pause before shutting down do not wait there.
void Sleep(uint32_t ms) {
    if (kit::run_options().headless) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
