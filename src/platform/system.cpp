// Display metrics, the version report, sleeping and screen-to-client
// conversion.
#include <chrono>
#include <thread>

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "platform/platform.h"

namespace {

// A headless run has no display; it plays the part of a common desktop.
constexpr int headless_screen_w = 1920;
constexpr int headless_screen_h = 1080;

// Windows 10: new enough for pointer messages (6.2 and later).
constexpr uint32_t reported_major = 10;
constexpr uint32_t reported_minor = 0;
constexpr uint32_t reported_build = 19045;
constexpr uint32_t VER_PLATFORM_WIN32_NT = 2;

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

int GetVersionExW(OSVERSIONINFOW* info) {
    if (!info) return 0;
    info->dwMajorVersion = reported_major;
    info->dwMinorVersion = reported_minor;
    info->dwBuildNumber = reported_build;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    info->szCSDVersion[0] = 0;
    return 1;
}


// Headless runs go as fast as they can (their clock is virtual), so the
// frame pacing and the pause before shutting down do not wait there.
void Sleep(uint32_t ms) {
    if (kit::run_options().headless) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int ScreenToClient(void* window, POINT* point) {
    if (!window || !point) return 0;
    int x = 0;
    int y = 0;
    GetWindowPosition(&x, &y);
    point->x -= x;
    point->y -= y;
    return 1;
}
