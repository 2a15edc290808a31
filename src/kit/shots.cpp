// Screenshots of chosen main-loop frames, read back from the back screen as
// the flip presents it (opaque RGB, logical size), and how alike two are.
#include <SDL_image.h>

#include <cmath>
#include <cstdio>

#include "kit/kit_core.h"

namespace kit {

bool shot_wanted(int frame) {
    // A linear scan of the requested shots, made once per frame.
    for (const auto& shot : run_options().shots)
        if (shot.first == frame) return true;
    return false;
}

void take_shots(int frame) {
    Core& c = core();
    // Several shots may name the same frame; each gets its own file.
    for (const auto& [shot_frame, path] : run_options().shots) {
        if (shot_frame != frame) continue;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, c.logical_w, c.logical_h, 24,
                                                        SDL_PIXELFORMAT_RGB24);
        // A surface that cannot be made skips that shot without a message.
        if (!s) continue;
        // Reading back needs the back screen as the render target; target_draw_screen restores the
        // drawing target afterwards.
        SDL_SetRenderTarget(c.renderer, c.back);
        bool ok = SDL_RenderReadPixels(c.renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels,
                                       s->pitch) == 0 &&
                  IMG_SavePNG(s, path.c_str()) == 0;
        if (!ok) std::fprintf(stderr, "cannot write the screenshot %s\n", path.c_str());
        SDL_FreeSurface(s);
        target_draw_screen();
    }
}

double screen_psnr(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    constexpr double equal_db = 99;
    // Empty or differently sized screens count as wholly unlike and give 0.
    if (a.empty() || a.size() != b.size()) return 0;
    double sum = 0;
    for (size_t k = 0; k < a.size(); ++k) {
        // Only the low three bytes of each pixel are compared, so the top byte never affects the
        // result.
        for (int shift = 0; shift < 24; shift += 8) {
            const double d = static_cast<double>((a[k] >> shift) & 0xFF) - static_cast<double>((b[k] >> shift) & 0xFF);
            sum += d * d;
        }
    }
    const double mse = sum / (3.0 * static_cast<double>(a.size()));
    // Identical screens get 99 instead of an infinite value; an MSE of 1 gives 10·log10(65025),
    // about 48.1 dB.
    return mse == 0 ? equal_db : 10 * std::log10(255.0 * 255.0 / mse);
}

}  // namespace kit
