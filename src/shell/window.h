// The logical screen (960 wide, 540..720 high after the monitor's aspect
// ratio), the window-to-logical scales and the two window forms: a framed,
// resizable window of 960 x screen_h, and full screen as a borderless window
// covering the monitor.
#pragma once

#include <cstdint>

namespace shell {

// Start-up: screen_h, extra_h and y_offset from the primary display.
void compute_screen_size();
// After the kit starts: logical_h and the scales from the display size.
void init_scales();
// Once per frame before the scene: applies a requested window form.
void apply_window_mode();

// The program's window hook: window creation and sizing.
intptr_t window_hook(void* window, unsigned message, uintptr_t wParam, intptr_t lParam,
                     int* handled);

}  // namespace shell
