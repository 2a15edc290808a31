// Turned, mirrored and sub-pixel draws for SDL's software renderer, sampled
// the way GL samples them. The software renderer rounds a destination down
// to whole pixels and turns pictures about its own pixel grid, so a puppet's
// limbs would land up to a pixel away from where GL puts them. Here each
// covered pixel's centre is mapped back into the picture, filtered between
// its four nearest texels (in premultiplied terms, as GL filters them) into
// a scratch picture, and that is blended onto the draw screen unscaled, at
// whole pixels, with the draw's own blend mode and tint.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "kit/kit_core.h"

namespace kit {

namespace {

// The scratch picture grows to the largest turned draw and is then reused.
struct Scratch {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
};
Scratch scratch;

bool scratch_fits(int w, int h) {
    if (scratch.texture && scratch.w >= w && scratch.h >= h) return true;
    const int new_w = std::max(w, scratch.w);
    const int new_h = std::max(h, scratch.h);
    if (scratch.texture) SDL_DestroyTexture(scratch.texture);
    scratch.texture = SDL_CreateTexture(core().renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                        new_w, new_h);
    scratch.w = scratch.texture ? new_w : 0;
    scratch.h = scratch.texture ? new_h : 0;
    return scratch.texture != nullptr;
}

// A locked picture's pixels, read with its edge texels repeated outwards.
struct Texels {
    const uint8_t* pixels = nullptr;
    int pitch = 0;
    int w = 0;
    int h = 0;

    uint32_t at(int x, int y) const {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * pitch)[x];
    }
};

// The straight-alpha colour at texel coordinates (s, t), filtered from the
// four texels around it with their colours weighted by their alpha.
uint32_t sample_linear(const Texels& tx, double s, double t) {
    const double fs = s - 0.5;
    const double ft = t - 0.5;
    const int x0 = static_cast<int>(std::floor(fs));
    const int y0 = static_cast<int>(std::floor(ft));
    const double ax = fs - x0;
    const double ay = ft - y0;
    const uint32_t p[4] = {tx.at(x0, y0), tx.at(x0 + 1, y0), tx.at(x0, y0 + 1), tx.at(x0 + 1, y0 + 1)};
    const double w[4] = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
    double a = 0;
    double r = 0;
    double g = 0;
    double b = 0;
    for (int i = 0; i < 4; ++i) {
        const double wa = w[i] * static_cast<double>(p[i] >> 24);
        a += wa;
        r += wa * static_cast<double>((p[i] >> 16) & 0xFF);
        g += wa * static_cast<double>((p[i] >> 8) & 0xFF);
        b += wa * static_cast<double>(p[i] & 0xFF);
    }
    const auto alpha = static_cast<uint32_t>(a + 0.5);
    if (alpha == 0) return 0;
    auto channel = [a](double c) { return std::min(255u, static_cast<uint32_t>(c / a + 0.5)); };
    return (alpha << 24) | (channel(r) << 16) | (channel(g) << 8) | channel(b);
}

uint32_t sample_nearest(const Texels& tx, double s, double t) {
    return tx.at(static_cast<int>(std::floor(s)), static_cast<int>(std::floor(t)));
}

// Where the draw lands: the destination rectangle turned clockwise by
// `degrees` about `pivot` (relative to the rectangle), as whole pixels
// clipped to the target.
SDL_Rect covered_pixels(const SDL_FRect& dst, double c, double s, SDL_FPoint pivot, int target_w, int target_h) {
    const double px = dst.x + pivot.x;
    const double py = dst.y + pivot.y;
    double min_x = px;
    double max_x = px;
    double min_y = py;
    double max_y = py;
    for (const double lx : {-static_cast<double>(pivot.x), static_cast<double>(dst.w - pivot.x)}) {
        for (const double ly : {-static_cast<double>(pivot.y), static_cast<double>(dst.h - pivot.y)}) {
            const double x = px + c * lx - s * ly;
            const double y = py + s * lx + c * ly;
            min_x = std::min(min_x, x);
            max_x = std::max(max_x, x);
            min_y = std::min(min_y, y);
            max_y = std::max(max_y, y);
        }
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(min_x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(min_y)));
    const int x1 = std::min(target_w, static_cast<int>(std::ceil(max_x)));
    const int y1 = std::min(target_h, static_cast<int>(std::ceil(max_y)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

bool needs_cpu_copy(const SDL_Rect& src, const SDL_FRect& dst, double degrees, SDL_RendererFlip flip,
                    const Paint& paint) {
    auto whole = [](float v) { return v == std::floor(v); };
    if (degrees != 0 || flip != SDL_FLIP_NONE || !whole(dst.x) || !whole(dst.y) || !whole(dst.w) || !whole(dst.h))
        return true;
    // SDL stretches straight colours, darkening the edges of a blended
    // picture where transparent texels meet it; an opaque one (drawn
    // without blending, such as a full-stage picture) it stretches as GL does.
    const bool scaled = dst.w != static_cast<float>(src.w) || dst.h != static_cast<float>(src.h);
    return scaled && paint.blend != SDL_BLENDMODE_NONE;
}

bool cpu_copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double degrees, SDL_FPoint pivot,
              SDL_RendererFlip flip, const Paint& paint) {
    SDL_Renderer* renderer = core().renderer;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    int access = 0;
    Texels tx;
    int target_w = 0;
    int target_h = 0;
    // Canvases cannot be read here; SDL draws them its own way.
    if (!target || dst.w <= 0 || dst.h <= 0 || SDL_QueryTexture(texture, nullptr, &access, &tx.w, &tx.h) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_QueryTexture(target, nullptr, nullptr, &target_w, &target_h) != 0)
        return false;
    const double radians = degrees * std::numbers::pi / 180;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const SDL_Rect box = covered_pixels(dst, c, s, pivot, target_w, target_h);
    if (box.w == 0 || box.h == 0) return true;
    if (!scratch_fits(box.w, box.h)) return false;
    void* source = nullptr;
    void* out = nullptr;
    int out_pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &source, &tx.pitch) != 0) return false;
    tx.pixels = static_cast<const uint8_t*>(source);
    const SDL_Rect part{0, 0, box.w, box.h};
    if (SDL_LockTexture(scratch.texture, &part, &out, &out_pitch) != 0) {
        SDL_UnlockTexture(texture);
        return false;
    }
    const bool linear = paint.filter == SDL_ScaleModeLinear;
    const bool mirrored = (flip & SDL_FLIP_HORIZONTAL) != 0;
    const double px = dst.x + pivot.x;
    const double py = dst.y + pivot.y;
    // Without blending the covered pixels replace the target's; only an
    // opaque result can be blended on instead, the uncovered ones left alone.
    bool opaque = true;
    for (int y = 0; y < box.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(y) * out_pitch);
        const double dy = box.y + y + 0.5 - py;
        for (int x = 0; x < box.w; ++x) {
            const double dx = box.x + x + 0.5 - px;
            // The pixel's centre in the unturned rectangle, as fractions of it.
            double fx = (c * dx + s * dy + pivot.x) / dst.w;
            const double fy = (-s * dx + c * dy + pivot.y) / dst.h;
            if (fx < 0 || fx >= 1 || fy < 0 || fy >= 1) {
                row[x] = 0;
                continue;
            }
            if (mirrored) fx = 1 - fx;
            const double u = src.x + fx * src.w;
            const double v = src.y + fy * src.h;
            row[x] = linear ? sample_linear(tx, u, v) : sample_nearest(tx, u, v);
            opaque = opaque && (row[x] >> 24) == 255;
        }
    }
    SDL_UnlockTexture(scratch.texture);
    SDL_UnlockTexture(texture);
    if (paint.blend == SDL_BLENDMODE_NONE && !opaque) return false;
    SDL_SetTextureBlendMode(scratch.texture, paint.blend == SDL_BLENDMODE_NONE ? SDL_BLENDMODE_BLEND : paint.blend);
    SDL_SetTextureScaleMode(scratch.texture, SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(scratch.texture, paint.tint.r, paint.tint.g, paint.tint.b);
    SDL_SetTextureAlphaMod(scratch.texture, paint.tint.a);
    SDL_RenderCopy(renderer, scratch.texture, &part, &box);
    return true;
}

void cpu_copy_release() {
    if (scratch.texture) SDL_DestroyTexture(scratch.texture);
    scratch = Scratch{};
}

}  // namespace kit
