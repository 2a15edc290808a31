#include "shell/window.h"

#include "core/codes.h"
#include "kit/kit.h"
#include "platform/platform.h"
#include "core/screen.h"
#include "core/window_form.h"

namespace shell {

namespace {

constexpr int logical_w = 960;
constexpr int min_screen_h = logical_w * 9 / 16;  // 540
constexpr int max_screen_h = logical_w * 3 / 4;   // 720

constexpr int style_borderless = 4;
constexpr int style_framed = 7;
constexpr int z_order_normal = 0;
constexpr int z_order_topmost = 3;

void on_window_created() {
    SetWindowStyleMode(style_borderless);
    core::window_form.window_mode = core::window_form.window_mode == window_mode::wanted_full ? window_mode::enter_full : window_mode::leave_full;
    SetWindowSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

void on_window_sized(uintptr_t wParam) {
    if (wParam == SIZE_MAXIMIZED && core::window_form.window_mode == window_mode::windowed) core::window_form.window_mode = window_mode::enter_full;
    int right = 0;
    int bottom = 0;
    GetWindowClientSize(&right, &bottom);
    if (right > 1) core::screen.scale_x = static_cast<double>(logical_w) / right;
    if (bottom > 1) core::screen.scale_y = static_cast<double>(core::screen.logical_h) / bottom;
}

}  // namespace

int screen_height_for(int cx, int cy) {
    if (cx <= 0 || cy <= 0) return min_screen_h;
    int h = static_cast<int>(static_cast<double>(cy) / cx * logical_w);
    if (h < min_screen_h) h = min_screen_h;
    if (h > max_screen_h) h = max_screen_h;
    return h;
}

void compute_screen_size() {
    core::screen.screen_h = screen_height_for(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    core::screen.extra_h = core::screen.screen_h - min_screen_h;
    core::screen.y_offset = core::screen.extra_h / 2;
}

void init_scales() {
    const int cx = GetSystemMetrics(SM_CXSCREEN);
    const int cy = GetSystemMetrics(SM_CYSCREEN);
    core::screen.logical_h = core::screen.screen_h;
    if (cx > 0) core::screen.scale_x = static_cast<double>(logical_w) / cx;
    if (cy > 0) core::screen.scale_y = static_cast<double>(core::screen.screen_h) / cy;
}

void apply_window_mode() {
    if (core::window_form.window_mode == window_mode::enter_full && core::window_form.full_screen_applied <= 0) {
        const int cx = GetSystemMetrics(SM_CXSCREEN);
        const int cy = GetSystemMetrics(SM_CYSCREEN);
        SetWindowStyleMode(style_borderless);
        SetWindowSizeChangeEnableFlag(FALSE, TRUE);
        core::window_form.window_mode = window_mode::full;
        core::window_form.saved_window_mode = 1;
        SetWindowZOrder(z_order_topmost);
        SetWindowSize(cx, cy);
        SetWindowPosition(0, 0);
        core::window_form.full_screen_applied = 1;
    }
    if (core::window_form.window_mode == window_mode::leave_full && core::window_form.full_screen_applied >= 0) {
        const int cx = GetSystemMetrics(SM_CXSCREEN);
        const int cy = GetSystemMetrics(SM_CYSCREEN);
        SetWindowStyleMode(style_framed);
        SetWindowSizeChangeEnableFlag(TRUE, TRUE);
        core::window_form.window_mode = window_mode::windowed;
        core::window_form.saved_window_mode = 0;
        SetWindowZOrder(z_order_normal);
        SetWindowSize(logical_w, core::screen.screen_h);
        SetWindowPosition(cx / 2 - logical_w / 2, cy / 2 - core::screen.screen_h / 2);
        core::window_form.full_screen_applied = 0;
    }
}

intptr_t window_hook(void*, unsigned message, uintptr_t wParam, intptr_t, int*) {
    if (message == WM_CREATE) on_window_created();
    else if (message == WM_SIZE) on_window_sized(wParam);
    return 0;
}

}  // namespace shell
