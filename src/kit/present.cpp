// Showing a finished frame in the window. The pacer (pacing.cpp) decides
// which frames are shown and counts how.
#include "kit/kit_core.h"
#include "kit/stage_fit.h"
#include "kit/window_copy.h"

namespace kit {

// The back screen stretched over the whole window (so nothing needs
// clearing first): at a whole-number scale every logical pixel becomes a
// sharp square block, as crisp as the picture was drawn and cheaper than
// filtering; at any other scale filtering keeps the pixels evenly wide.
// A software rasteriser's blocks are copied straight into the window.
bool present() {
    Core& c = core();
    if (run_options().present_by_copy && present_by_copy(c.window, c.renderer, c.back)) {
        target_draw_screen();
        return true;
    }
    if (c.software) {
        present_through_window_surface();
        target_draw_screen();
        return false;
    }
    SDL_SetRenderTarget(c.renderer, nullptr);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(c.renderer, &w, &h);
    // A window of another shape than the stage shows it between black bands.
    const SDL_Rect to = stage_rect(w, h, c.logical_w, c.logical_h);
    const bool banded = to.w != w || to.h != h;
    if (banded) {
        SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 255);
        SDL_RenderClear(c.renderer);
    }
    w = to.w;
    h = to.h;
    const bool whole_scale = w % c.logical_w == 0 && h % c.logical_h == 0 && w / c.logical_w == h / c.logical_h;
    SDL_SetTextureScaleMode(c.back, whole_scale ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(c.back, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(c.back, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.back, 255);
    SDL_RenderCopy(c.renderer, c.back, nullptr, banded ? &to : nullptr);
    SDL_RenderPresent(c.renderer);
    target_draw_screen();
    return false;
}

}  // namespace kit
