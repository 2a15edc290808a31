// Whole strings in the atlas. A string drawn again in a later frame than
// the one it first appeared in is composed once from its glyphs' coverage
// and from then on drawn as one quad, which costs what a picture of its size
// costs; strings that change every frame never get this far and only pass
// through a fixed table of recently seen keys.
#include <algorithm>
#include <climits>

#include "kit/text_internal.h"

namespace kit::text {

namespace {

// Strings not drawn for this many frames are forgotten.
constexpr int keep_frames = 120;

uint64_t text_key(int instance, int space, const char16_t* text, size_t n) {
    // FNV-1a over the font's look and the units.
    uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x100000001b3ull; };
    mix(static_cast<uint32_t>(instance));
    mix(static_cast<uint32_t>(space));
    for (size_t k = 0; k < n; ++k) mix(text[k]);
    return h;
}

// Notes a string drawn in this frame; true when it was drawn in an earlier
// one too. The table forgets: a string must come back within a while.
bool seen_in_earlier_frame(uint64_t key) {
    constexpr size_t probes = 8;
    const size_t size = state.seen.size();
    State::Seen* oldest = nullptr;
    for (size_t k = 0; k < probes; ++k) {
        State::Seen& s = state.seen[(key + k) % size];
        if (s.frame >= 0 && s.key == key) {
            bool earlier = s.frame != state.frame;
            s.frame = state.frame;
            return earlier;
        }
        if (!oldest || s.frame < oldest->frame) oldest = &s;
    }
    *oldest = {key, state.frame};
    return false;
}

// Composes the string's glyphs into one box of coverage and places it.
bool compose(CachedText& t) {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    const char16_t* text = t.text.data();
    const size_t n = t.text.size();
    lay_out(t.instance, t.space, text, n, [&](char32_t c, int pen, int line) {
        const Glyph& g = glyph_shape(t.instance, c);
        if (!g.coverage.empty()) {
            x0 = std::min(x0, pen + g.left), x1 = std::max(x1, pen + g.left + g.w);
            y0 = std::min(y0, line + g.top), y1 = std::max(y1, line + g.top + g.h);
        }
        return g.advance;
    });
    if (x1 <= x0 || y1 <= y0) return false;
    const int w = x1 - x0, h = y1 - y0;
    state.coverage.assign(static_cast<size_t>(w) * h, 0);
    lay_out(t.instance, t.space, text, n, [&](char32_t c, int pen, int line) {
        const Glyph& g = glyph_shape(t.instance, c);
        for (int y = 0; y < g.h; ++y) {
            Uint8* row = &state.coverage[static_cast<size_t>(line + g.top + y - y0) * w + (pen + g.left - x0)];
            const Uint8* from = &g.coverage[static_cast<size_t>(y) * g.w];
            // Overlapping glyphs (negative spacing) combine as blending them
            // one over the other would.
            for (int x = 0; x < g.w; ++x) row[x] = static_cast<Uint8>(row[x] + (from[x] * (255 - row[x]) + 127) / 255);
        }
        return g.advance;
    });
    t.left = x0;
    t.top = y0;
    return atlas_place(state.coverage.data(), w, h, &t.slot);
}

}  // namespace

const CachedText* cached_text(int instance, int space, const char16_t* text, size_t n) {
    const uint64_t key = text_key(instance, space, text, n);
    auto found = state.texts.find(key);
    if (found == state.texts.end()) {
        if (!seen_in_earlier_frame(key)) return nullptr;
        CachedText t;
        t.text.assign(text, n);
        t.instance = instance;
        t.space = space;
        found = state.texts.emplace(key, std::move(t)).first;
    }
    CachedText& t = found->second;
    // Another string with the same key is simply not cached.
    if (t.instance != instance || t.space != space || t.text != std::u16string_view(text, n)) return nullptr;
    t.last_frame = state.frame;
    if (slot_valid(t.slot) || compose(t)) return &t;
    return nullptr;
}

void forget_font_texts(int instance) {
    std::erase_if(state.texts, [instance](const auto& entry) { return entry.second.instance == instance; });
}

}  // namespace kit::text

namespace kit {

// Lets strings that are no longer drawn go (their atlas space comes back
// when the atlas next starts over).
void text_frame() {
    using text::state;
    ++state.frame;
    if (state.frame % text::keep_frames != 0) return;
    std::erase_if(state.texts, [](const auto& entry) { return state.frame - entry.second.last_frame > text::keep_frames; });
}

}  // namespace kit
