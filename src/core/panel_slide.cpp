/*
 * Draws the dimming mat stretched over the whole screen; progress 2 picks frame 0, progress 5
 * frame 1 and progress 9 frame 2.
 */
#include "core/panel_slide.h"

#include "core/assets.h"
#include "core/screen.h"
#include "kit/kit.h"

namespace core {

void draw_panel_dimming(int progress) {
    if (progress < 1) return;
    const int frame = progress <= 3 ? 0 : progress <= 6 ? 1 : 2;
    DrawExtendGraph(0, 0, core::screen.screen_w, core::screen.screen_h, core::assets.blackmatflashx3[frame], TRUE);
}

}  // namespace core
