// Showing the software renderer's back screen where the copy into the
// window cannot (another window system, or a scale that is not a whole
// number): read back and stretched into SDL's window surface. That surface,
// as large as the window, is only made here, so a window shown by the copy
// never holds one.
#include "kit/kit_core.h"
#include "kit/stage_fit.h"

namespace kit {

namespace {

struct SurfacePresent {
    SDL_Surface* frame = nullptr;      // the back screen read back, in the window's format
};
SurfacePresent shown;

}  // namespace

void present_through_window_surface() {
    Core& c = core();
    SDL_Surface* window_surface = SDL_GetWindowSurface(c.window);
    if (!window_surface) return;
    const Uint32 format = window_surface->format->format;
    if (!shown.frame || shown.frame->format->format != format) {
        if (shown.frame) SDL_FreeSurface(shown.frame);
        shown.frame = SDL_CreateRGBSurfaceWithFormat(0, c.logical_w, c.logical_h, 32, format);
        if (!shown.frame) return;
    }
    SDL_SetRenderTarget(c.renderer, c.back);
    if (SDL_RenderReadPixels(c.renderer, nullptr, format, shown.frame->pixels, shown.frame->pitch) != 0) return;
    const SDL_Rect to = stage_rect(window_surface->w, window_surface->h, c.logical_w, c.logical_h);
    if (to.w != window_surface->w || to.h != window_surface->h) SDL_FillRect(window_surface, nullptr, 0);
    // As the renderer's own stretch: sharp blocks at a whole scale, filtered otherwise.
    const bool whole_scale = to.w % c.logical_w == 0 && to.h % c.logical_h == 0 && to.w / c.logical_w == to.h / c.logical_h;
    SDL_Rect target = to;
    if (whole_scale || SDL_SoftStretchLinear(shown.frame, nullptr, window_surface, &target) != 0) {
        SDL_SetSurfaceBlendMode(shown.frame, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(shown.frame, nullptr, window_surface, &target);
    }
    SDL_UpdateWindowSurface(c.window);
}

void release_surface_present() {
    if (shown.frame) SDL_FreeSurface(shown.frame);
    shown = SurfacePresent{};
}

}  // namespace kit
