/*
 * Switches the game window between its two forms and keeps the logical screen in step with it. On
 * creation, the hook makes the window borderless and monitor-sized, then requests full screen or
 * framed from window_mode. On resizing, it turns a maximised framed window into a full-screen
 * request and passes the client size to the core. apply_window_mode carries out a request once per
 * frame. Entering full screen needs full_screen_applied at or below 0, and leaving needs it at or
 * above 0.
 */
#include "shell/window.h"

#include "core/codes.h"
#include "kit/kit.h"
#include "platform/platform.h"
#include "core/screen.h"
#include "core/stage_layout.h"
#include "core/window_form.h"

namespace shell {

namespace {

// Passed to SetWindowStyleMode: the first for the full-screen form, the second for the framed
// window.
constexpr int style_borderless = 4;
constexpr int style_framed = 7;
constexpr int z_order_normal = 0;
constexpr int z_order_topmost = 3;

void on_window_created() {
    SetWindowStyleMode(style_borderless);
    core::request_window_form(core::window_form.window_mode == window_mode::wanted_full ? window_mode::enter_full
                                                                                         : window_mode::leave_full);
    // The window first covers the monitor; the requested form sets its final size later.
    SetWindowSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

void on_window_sized(uintptr_t wParam) {
    // Maximising the framed window counts as a request for full screen.
    if (wParam == SIZE_MAXIMIZED && core::window_form.window_mode == window_mode::windowed)
        core::request_window_form(window_mode::enter_full);
    int right = 0;
    int bottom = 0;
    GetWindowClientSize(&right, &bottom);
    // Each size change, including those that apply_window_mode causes, passes the new client size
    // to the core.
    core::follow_window_client(right, bottom);
}

}  // namespace

void compute_screen_size() {
    core::size_screen_for_display(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

void init_scales() { core::start_window_scales(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)); }

void apply_window_mode() {
    if (core::window_form.window_mode == window_mode::enter_full && core::window_form.full_screen_applied <= 0) {
        const int cx = GetSystemMetrics(SM_CXSCREEN);
        const int cy = GetSystemMetrics(SM_CYSCREEN);
        SetWindowStyleMode(style_borderless);
        SetWindowSizeChangeEnableFlag(FALSE, TRUE);
        core::settle_window_form(true);
        SetWindowZOrder(z_order_topmost);
        SetWindowSize(cx, cy);
        SetWindowPosition(0, 0);
    }
    if (core::window_form.window_mode == window_mode::leave_full && core::window_form.full_screen_applied >= 0) {
        const int cx = GetSystemMetrics(SM_CXSCREEN);
        const int cy = GetSystemMetrics(SM_CYSCREEN);
        SetWindowStyleMode(style_framed);
        SetWindowSizeChangeEnableFlag(TRUE, TRUE);
        core::settle_window_form(false);
        SetWindowZOrder(z_order_normal);
        // The framed window is stage_w by screen_h, centred on the monitor. For example, 1920x1080
        // with 960 by 540 puts it at 480, 270.
        SetWindowSize(stage::stage_w, core::screen.screen_h);
        SetWindowPosition(cx / 2 - stage::stage_w / 2, cy / 2 - core::screen.screen_h / 2);
    }
}

intptr_t window_hook(void*, unsigned message, uintptr_t wParam, intptr_t, int*) {
    if (message == WM_CREATE) on_window_created();
    else if (message == WM_SIZE) on_window_sized(wParam);
    // Always returns 0 and never sets handled.
    return 0;
}

}  // namespace shell
