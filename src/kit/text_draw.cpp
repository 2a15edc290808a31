// Drawing and measuring text. A string seen in an earlier frame is one quad
// of its composed picture (text_cache.cpp); a new one is a batch of glyph
// quads, one draw per atlas page (nearly always one). Either way the atlas
// is tinted with the text's colour through the modulation pictures use.
#include <algorithm>
#include <cstdarg>

#include "kit/text16.h"
#include "kit/text_internal.h"

using namespace kit;
using namespace kit::text;

namespace {

// The longest formatted text a format call draws; longer output is cut.
constexpr size_t format_capacity = 1024;
char16_t formatted[format_capacity];

// `length` units of text (all of it when negative), never ending inside a pair.
size_t clamp_length(const char16_t* text, int length) {
    size_t n = length16(text);
    if (length >= 0 && static_cast<size_t>(length) < n) {
        n = length;
        if (n > 0 && is_high_surrogate(text[n - 1])) --n;
    }
    return n;
}

// The widest line: advances plus the font's spacing between characters.
int measure(const Font& font, const char16_t* text, size_t n) {
    int widest = 0;
    lay_out(font.instance, font.space, text, n, [&](char32_t c, int pen, int) {
        int advance = glyph_metrics(font.instance, c).advance;
        widest = std::max(widest, pen + advance);
        return advance;
    });
    return widest;
}

// Text always blends: with the atlas premultiplied, the plain alpha and
// no-blend modes look as the premultiplied mode does (no-blend at full
// opacity); the draw mode is restored afterwards.
class TextBlend {
public:
    TextBlend() : mode_(core().blend_mode), param_(core().blend_param) {
        if (mode_ == DX_BLENDMODE_NOBLEND) core().blend_param = 255;
        if (mode_ == DX_BLENDMODE_NOBLEND || mode_ == DX_BLENDMODE_ALPHA) core().blend_mode = DX_BLENDMODE_PMA_ALPHA;
    }
    ~TextBlend() {
        core().blend_mode = mode_;
        core().blend_param = param_;
    }
    TextBlend(const TextBlend&) = delete;
    TextBlend& operator=(const TextBlend&) = delete;

private:
    int mode_;
    int param_;
};

// Text lands 1:1 on whole pixels, so the nearest texel is exact.
Paint text_paint(Uint8 r, Uint8 g, Uint8 b) {
    Paint paint = picture_paint(false, r, g, b);
    paint.filter = SDL_ScaleModeNearest;
    return paint;
}

void draw_cached(int x, int baseline, const CachedText& t, KitColor color) {
    Uint8 r, g, b;
    color_channels(color, &r, &g, &b);
    SDL_Texture* texture = atlas_texture(t.slot.page);
    TextBlend blend;
    Paint paint = text_paint(r, g, b);
    SDL_FRect to{static_cast<float>(x + t.left), static_cast<float>(baseline + t.top),
                 static_cast<float>(t.slot.rect.w), static_cast<float>(t.slot.rect.h)};
    list_copy(texture, t.slot.rect, to, 0, {}, SDL_FLIP_NONE, paint);
}

void add_quad(const Glyph& g, float x, float y, float page_size) {
    const SDL_Rect& r = g.slot.rect;
    float x0 = x + g.left, y0 = y + g.top, x1 = x0 + r.w, y1 = y0 + r.h;
    float u0 = r.x / page_size, v0 = r.y / page_size;
    float u1 = (r.x + r.w) / page_size, v1 = (r.y + r.h) / page_size;
    const SDL_Color white{255, 255, 255, 255};
    state.vertices.push_back({{x0, y0}, white, {u0, v0}});
    state.vertices.push_back({{x1, y0}, white, {u1, v0}});
    state.vertices.push_back({{x1, y1}, white, {u1, v1}});
    state.vertices.push_back({{x0, y1}, white, {u0, v1}});
    state.quad_pages.push_back(g.slot.page);
}

void draw_glyphs(int x, int baseline, const char16_t* text, size_t n, KitColor color, const Font& font) {
    // Every glyph gets its picture first: a flush of the full atlas in the
    // middle of a string would leave its first quads pointing at nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int generation = state.atlas_generation;
        lay_out(font.instance, font.space, text, n,
                [&](char32_t c, int, int) { return glyph_picture(font.instance, c).advance; });
        if (generation == state.atlas_generation) break;
    }
    state.vertices.clear();
    state.quad_pages.clear();
    const float page_size = static_cast<float>(state.page_size);
    unsigned pages_used = 0;
    lay_out(font.instance, font.space, text, n, [&](char32_t c, int pen, int line) {
        const Glyph& g = glyph_metrics(font.instance, c);
        if (slot_valid(g.slot)) {
            add_quad(g, static_cast<float>(x + pen), static_cast<float>(baseline + line), page_size);
            pages_used |= 1u << g.slot.page;
        }
        return g.advance;
    });
    if (pages_used == 0) return;

    Uint8 r, gr, b;
    color_channels(color, &r, &gr, &b);
    TextBlend blend;
    for (int page = 0; pages_used; ++page) {
        if (!(pages_used & (1u << page))) continue;
        pages_used &= ~(1u << page);
        SDL_Texture* texture = atlas_texture(page);
        // Geometry ignores the texture's modulation: carry it in the vertices.
        Paint paint = text_paint(r, gr, b);
        const SDL_Color tint = paint.tint;
        state.indices.clear();
        for (size_t q = 0; q < state.quad_pages.size(); ++q) {
            if (state.quad_pages[q] != page) continue;
            int v = static_cast<int>(q * 4);
            for (int corner = 0; corner < 4; ++corner) state.vertices[v + corner].color = tint;
            for (int i : {v, v + 1, v + 2, v, v + 2, v + 3}) state.indices.push_back(i);
        }
        list_geometry(texture, state.vertices.data(), static_cast<int>(state.vertices.size()), state.indices.data(),
                      static_cast<int>(state.indices.size()), paint);
    }
}

void draw(int x, int y, const char16_t* text, size_t n, KitColor color, const Font& font) {
    if (n == 0 || !rasterising() || !atlas_ready()) return;
    const int baseline = y + state.instances[font.instance].ascent;
    if (const CachedText* t = cached_text(font.instance, font.space, text, n))
        draw_cached(x, baseline, *t, color);
    else
        draw_glyphs(x, baseline, text, n, color, font);
}

}  // namespace

int DrawStringToHandle(int x, int y, const char16_t* text, KitColor color, int font, KitColor /*edge_color*/) {
    if (!text) text = u"";
    Trace trace("DrawStringToHandle");
    if (trace) trace.i(x).i(y).text(text).color(color).font(font);
    const Font* f = live_font(font);
    if (!f) return -1;
    draw(x, y, text, length16(text), color, *f);
    return 0;
}

int DrawFormatStringToHandle_args(int x, int y, KitColor color, int font, const char16_t* format, ...) {
    va_list args;
    va_start(args, format);
    size_t n = vformat16(formatted, format_capacity, format, args);
    va_end(args);
    Trace trace("DrawFormatStringToHandle");
    if (trace) trace.i(x).i(y).color(color).font(font).text({formatted, n});
    const Font* f = live_font(font);
    if (!f) return -1;
    draw(x, y, formatted, n, color, *f);
    return 0;
}

int GetDrawFormatStringWidthToHandle_args(int font, const char16_t* format, ...) {
    const Font* f = live_font(font);
    if (!f) return -1;
    va_list args;
    va_start(args, format);
    size_t n = vformat16(formatted, format_capacity, format, args);
    va_end(args);
    return measure(*f, formatted, n);
}

int GetDrawStringWidthToHandle(const char16_t* text, int length, int font) {
    const Font* f = live_font(font);
    if (!f) return -1;
    if (!text) return 0;
    return measure(*f, text, clamp_length(text, length));
}

int GetFontLineSpaceToHandle(int font) {
    const Font* f = live_font(font);
    if (!f) return -1;
    return state.instances[f->instance].height;
}
