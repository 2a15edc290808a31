// Screenshots of chosen main-loop frames, read back from the back screen as
// the flip presents it (opaque RGB, logical size).
#include <SDL_image.h>

#include <cstdio>

#include "kit/kit_core.h"

namespace kit {

bool shot_wanted(int frame) {
    for (const auto& shot : run_options().shots)
        if (shot.first == frame) return true;
    return false;
}

void take_shots(int frame) {
    Core& c = core();
    for (const auto& [shot_frame, path] : run_options().shots) {
        if (shot_frame != frame) continue;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, c.logical_w, c.logical_h, 24,
                                                        SDL_PIXELFORMAT_RGB24);
        if (!s) continue;
        SDL_SetRenderTarget(c.renderer, c.back);
        bool ok = SDL_RenderReadPixels(c.renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels,
                                       s->pitch) == 0 &&
                  IMG_SavePNG(s, path.c_str()) == 0;
        if (!ok) std::fprintf(stderr, "cannot write the screenshot %s\n", path.c_str());
        SDL_FreeSurface(s);
        target_draw_screen();
    }
}

}  // namespace kit
