// Glyphs and the atlas: every glyph is rasterised once into coverage kept
// in memory, and placed as white premultiplied pixels into a few shared
// textures (with the composed strings of text_cache.cpp), because on
// llvmpipe it is switching textures that costs.
#include <algorithm>
#include <vector>

#include "kit/text_internal.h"

namespace kit::text {

namespace {

constexpr int preferred_page_size = 1024;
// Four pages hold a few thousand glyphs and strings; past that the atlas
// starts over and refills with what is drawn again.
constexpr int max_pages = 4;
// Empty texels around every box, so that no rounding ever picks up a neighbour.
constexpr int padding = 1;

int page_size() {
    if (state.page_size == 0) {
        state.page_size = preferred_page_size;
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(core().renderer, &info) == 0 && info.max_texture_width > 0)
            state.page_size = std::min({preferred_page_size, info.max_texture_width, info.max_texture_height});
    }
    return state.page_size;
}

void clear_page(AtlasPage& page) {
    std::vector<Uint32> zero(static_cast<size_t>(state.page_size) * state.page_size, 0);
    // Kept draws still read the old glyphs.
    before_texture_change(page.texture);
    SDL_UpdateTexture(page.texture, nullptr, zero.data(), state.page_size * 4);
    page.shelves.clear();
    page.bottom = 0;
}

void flush_atlas() {
    for (AtlasPage& page : state.pages) clear_page(page);
    ++state.atlas_generation;
}

bool add_page() {
    if (static_cast<int>(state.pages.size()) >= max_pages) return false;
    int size = page_size();
    SDL_Texture* texture =
        SDL_CreateTexture(core().renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, size, size);
    if (!texture) return false;
    // Text lands 1:1 on whole pixels (a canvas is scaled as a picture, not
    // its text), so the cheapest filter is also exact.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    state.pages.emplace_back();
    state.pages.back().texture = texture;
    clear_page(state.pages.back());
    return true;
}

// A place for a w x h box on a shelf of the page: a shelf takes boxes up to
// a third lower than the box that opened it.
bool place_in_page(AtlasPage& page, int w, int h, SDL_Point* at) {
    const int size = state.page_size;
    for (AtlasPage::Shelf& shelf : page.shelves) {
        if (h <= shelf.height && h * 4 >= shelf.height * 3 && shelf.used + w <= size) {
            *at = {shelf.used, shelf.y};
            shelf.used += w;
            return true;
        }
    }
    if (page.bottom + h > size || w > size) return false;
    page.shelves.push_back({page.bottom, h, w});
    *at = {0, page.bottom};
    page.bottom += h;
    return true;
}

bool place(int w, int h, int* page_index, SDL_Point* at) {
    for (size_t k = 0; k < state.pages.size(); ++k) {
        if (place_in_page(state.pages[k], w, h, at)) {
            *page_index = static_cast<int>(k);
            return true;
        }
    }
    if (!add_page()) {
        if (state.pages.empty()) return false;
        flush_atlas();
    }
    for (size_t k = 0; k < state.pages.size(); ++k) {
        if (place_in_page(state.pages[k], w, h, at)) {
            *page_index = static_cast<int>(k);
            return true;
        }
    }
    return false;
}

// Coverage of one pixel of a rendered glyph: 32-bit surfaces carry it in
// alpha; the plain (solid) renderer gives palette index 0 for background.
Uint8 coverage_at(const SDL_Surface* s, int x, int y) {
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    if (s->format->BytesPerPixel == 1) return row[x] ? 255 : 0;
    Uint8 r, g, b, a;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], s->format, &r, &g, &b, &a);
    return a;
}

void shape(Glyph& g, char32_t c) {
    g.shaped = true;
    if (g.source < 0 || c < 0x20) return;
    const FaceInstance& src = state.instances[g.source];
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = src.antialias ? TTF_RenderGlyph32_Blended(src.font, c, white)
                                   : TTF_RenderGlyph32_Solid(src.font, c, white);
    if (!s) return;
    SDL_LockSurface(s);
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            if (!coverage_at(s, x, y)) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 >= 0) {
        g.w = x1 - x0 + 1;
        g.h = y1 - y0 + 1;
        g.coverage.resize(static_cast<size_t>(g.w) * g.h);
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) g.coverage[y * g.w + x] = coverage_at(s, x0 + x, y0 + y);
        // SDL_ttf puts the pen at the surface's left edge (further right for
        // a glyph reaching left of it) and the baseline at the ascent.
        int minx = 0;
        TTF_GlyphMetrics32(src.font, c, &minx, nullptr, nullptr, nullptr, nullptr);
        g.left = x0 - std::max(0, -minx);
        g.top = y0 - src.ascent;
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

}  // namespace

bool slot_valid(const AtlasSlot& slot) { return slot.page >= 0 && slot.generation == state.atlas_generation; }

bool atlas_place(const Uint8* coverage, int w, int h, AtlasSlot* slot) {
    int page = -1;
    SDL_Point at{};
    // A box larger than a page would only flush the atlas for nothing.
    if (w <= 0 || h <= 0 || w + 2 * padding > page_size() || h + 2 * padding > page_size()) return false;
    if (!place(w + 2 * padding, h + 2 * padding, &page, &at)) return false;
    // White premultiplied: every channel is the coverage.
    state.pixels.resize(static_cast<size_t>(w) * h);
    for (size_t k = 0; k < state.pixels.size(); ++k) state.pixels[k] = coverage[k] * 0x01010101u;
    slot->page = page;
    slot->rect = {at.x + padding, at.y + padding, w, h};
    slot->generation = state.atlas_generation;
    // Only free texels are written, which no kept draw reads: no flush.
    SDL_UpdateTexture(state.pages[page].texture, &slot->rect, state.pixels.data(), w * 4);
    return true;
}

namespace {

bool provides(int instance, char32_t c) {
    return instance >= 0 && TTF_GlyphIsProvided32(state.instances[instance].font, c);
}

// The instance that draws c for `instance`: its own face, its fallback, a
// face already found for another character, or a face fontconfig finds by
// the character (kept with the instance). The instance's own face draws
// its missing-glyph box when no installed face has c.
int source_of(int instance, char32_t c) {
    if (provides(instance, c)) return instance;
    const int fallback = state.instances[instance].fallback;
    if (provides(fallback, c)) return fallback;
    for (int other : state.instances[instance].by_character)
        if (provides(other, c)) return other;
    const FaceInstance& in = state.instances[instance];
    FaceChoice face;
    if (!find_face_with(c, in.serif, in.heavy, &face)) return instance;
    const int found = acquire_instance(face, in.pixel_size, in.antialias);
    if (found < 0) return instance;
    if (found == instance || found == in.fallback || !provides(found, c)) {
        release_instance(found);
        return instance;
    }
    state.instances[instance].by_character.push_back(found);
    return found;
}

}  // namespace

const Glyph& glyph_metrics(int instance, char32_t c) {
    FaceInstance& in = state.instances[instance];
    auto found = in.glyphs.find(c);
    if (found != in.glyphs.end()) return found->second;
    Glyph g;
    g.source = instance;
    // Control characters take no room and draw nothing.
    if (c >= 0x20) {
        g.source = source_of(instance, c);
        TTF_GlyphMetrics32(state.instances[g.source].font, c, nullptr, nullptr, nullptr, nullptr, &g.advance);
    }
    return in.glyphs.emplace(c, std::move(g)).first->second;
}

const Glyph& glyph_shape(int instance, char32_t c) {
    Glyph& g = const_cast<Glyph&>(glyph_metrics(instance, c));
    if (!g.shaped) shape(g, c);
    return g;
}

const Glyph& glyph_picture(int instance, char32_t c) {
    Glyph& g = const_cast<Glyph&>(glyph_shape(instance, c));
    if (!g.coverage.empty() && !slot_valid(g.slot)) atlas_place(g.coverage.data(), g.w, g.h, &g.slot);
    return g;
}

// The pages belong to one renderer; a new renderer starts a new atlas.
bool atlas_ready() {
    if (!core().renderer) return false;
    if (state.atlas_renderer != core().renderer) {
        state.pages.clear();
        state.page_size = 0;
        ++state.atlas_generation;
        state.atlas_renderer = core().renderer;
    }
    return true;
}

SDL_Texture* atlas_texture(int page) { return state.pages[page].texture; }

void atlas_end() {
    // The renderer may already be gone; its textures went with it.
    if (core().renderer && core().renderer == state.atlas_renderer)
        for (AtlasPage& page : state.pages) {
            before_texture_change(page.texture);
            SDL_DestroyTexture(page.texture);
        }
    state.pages.clear();
    state.page_size = 0;
    state.atlas_renderer = nullptr;
}

}  // namespace kit::text
