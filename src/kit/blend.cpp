// Blending: the draw blend mode and its parameter turned into SDL blend
// modes and colour/alpha modulation, the same for pictures, text and boxes.
// Premultiplied alpha end to end where the renderer allows it, so canvases
// with alpha composite without dark fringes.
#include <algorithm>

#include "kit/kit_core.h"

namespace kit {

namespace {

struct Modulation {
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    int colour = 255;   // multiplies r, g, b (x/255)
    int alpha = 255;
};

Modulation modulation() {
    const Core& c = core();
    int p = std::clamp(c.blend_param, 0, 255);
    switch (c.blend_mode) {
        case DX_BLENDMODE_NOBLEND: return {SDL_BLENDMODE_NONE, 255, 255};
        case DX_BLENDMODE_ADD: return {SDL_BLENDMODE_ADD, 255, p};
        case DX_BLENDMODE_PMA_ALPHA:
            // Premultiplied: opacity scales colour and alpha alike.
            if (c.pma_supported) return {c.pma_blend, p, p};
            return {SDL_BLENDMODE_BLEND, 255, p};
        default: return {SDL_BLENDMODE_BLEND, 255, p};
    }
}

Uint8 scale(int v, int by) { return static_cast<Uint8>((v * by + 127) / 255); }

}  // namespace

void blend_probe() {
    Core& c = core();
    c.pma_blend = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                             SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                             SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                             SDL_BLENDOPERATION_ADD);
    c.pma_supported = false;
    if (!c.renderer) return;
    SDL_Texture* probe =
        SDL_CreateTexture(c.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (probe) {
        c.pma_supported = SDL_SetTextureBlendMode(probe, c.pma_blend) == 0 &&
                          SDL_SetRenderDrawBlendMode(c.renderer, c.pma_blend) == 0;
        SDL_DestroyTexture(probe);
    }
    if (!c.pma_supported) c.pma_blend = SDL_BLENDMODE_BLEND;
}

namespace {

// Blending that an opaque source at full opacity turns into a plain copy.
bool over(const Core& c, SDL_BlendMode mode) { return mode == SDL_BLENDMODE_BLEND || mode == c.pma_blend; }

}  // namespace

Paint picture_paint(bool opaque, Uint8 r, Uint8 g, Uint8 b) {
    const Core& c = core();
    Modulation m = modulation();
    Paint p;
    p.blend = opaque && m.alpha == 255 && over(c, m.mode) ? SDL_BLENDMODE_NONE : m.mode;
    p.tint = {scale(r, m.colour), scale(g, m.colour), scale(b, m.colour), static_cast<Uint8>(m.alpha)};
    p.filter = c.draw_mode == DX_DRAWMODE_BILINEAR ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    return p;
}

Paint box_paint(KitColor color) {
    const Core& c = core();
    Modulation m = modulation();
    Paint p;
    p.blend = m.alpha == 255 && over(c, m.mode) ? SDL_BLENDMODE_NONE : m.mode;
    p.tint = {scale((color >> 16) & 0xFF, m.colour), scale((color >> 8) & 0xFF, m.colour),
              scale(color & 0xFF, m.colour), static_cast<Uint8>(m.alpha)};
    return p;
}

}  // namespace kit

int SetDrawBlendMode(int mode, int param) {
    kit::Trace t("SetDrawBlendMode");
    if (t) t.i(mode).i(param);
    kit::Core& c = kit::core();
    c.blend_mode = mode;
    c.blend_param = param;
    return 0;
}

int SetUsePremulAlphaConvertLoad(int flag) {
    kit::core().premul_load = flag != 0;
    return 0;
}

int SetFontCacheUsePremulAlphaFlag(int flag) {
    kit::core().font_cache_premul = flag != 0;
    return 0;
}
