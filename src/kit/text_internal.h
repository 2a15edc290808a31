// Shared between the text module's own files (font*.cpp, text_*.cpp): faces
// opened at a pixel size, their glyphs, the atlas, and the cache of whole
// strings.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "kit/encoding.h"
#include "kit/kit_internal.h"

namespace kit::text {

// A box placed in the atlas: valid while `generation` is the atlas's.
struct AtlasSlot {
    int page = -1;
    SDL_Rect rect{};
    int generation = -1;
};

// One glyph of a face instance: its metrics always; its coverage (white,
// one byte a pixel) and its place in the atlas once it has been drawn.
struct Glyph {
    int source = -1;         // the instance whose face draws it
    int advance = 0;
    bool shaped = false;     // coverage made (control characters have none)
    int left = 0;            // ink offset from the pen position
    int top = 0;             // ink offset from the baseline (negative: above)
    int w = 0;
    int h = 0;
    std::vector<Uint8> coverage;
    AtlasSlot slot;
};

// A face file opened so that its line is about `pixel_size` pixels high,
// with one style and one kind of rendering. Kit fonts of the same face, size
// and look share one instance and its glyphs.
struct FaceInstance {
    std::string path;
    long index = 0;
    int pixel_size = 0;
    bool bold = false;
    bool antialias = true;
    TTF_Font* font = nullptr;
    int ascent = 0;
    int height = 0;
    int fallback = -1;       // instance that draws what this face lacks
    bool serif = false;      // the look fallback faces are asked to match
    bool heavy = false;
    // Faces found by character for what neither this face nor its fallback
    // has (subscripts, Greek, Korean, ...), opened at this size on demand.
    std::vector<int> by_character;
    int users = 0;
    // Keyed by code point; fallback glyphs are cached here too, drawn from
    // the fallback's face.
    std::unordered_map<char32_t, Glyph> glyphs;
};

struct Font {
    bool alive = false;
    int instance = -1;
    int space = 0;           // SetFontSpaceToHandle: extra pixels between characters
};

// A string seen in an earlier frame is composed once into the atlas and
// then drawn as one quad, like a picture.
struct CachedText {
    std::u16string text;
    int instance = -1;
    int space = 0;
    int last_frame = 0;
    int left = 0;            // ink offset from (x, baseline of the first line)
    int top = 0;
    AtlasSlot slot;
};

// One page of the atlas: a texture filled shelf by shelf.
struct AtlasPage {
    SDL_Texture* texture = nullptr;
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    std::vector<Shelf> shelves;
    int bottom = 0;
};

struct State {
    bool ready = false;
    // A deque: faces found by character open while glyphs of other
    // instances are in use, and those glyphs must stay where they are.
    std::deque<FaceInstance> instances;
    std::vector<Font> fonts;   // index = creation order (font#N)
    std::vector<AtlasPage> pages;
    int page_size = 0;
    int atlas_generation = 0;                // counts flushes of the atlas
    SDL_Renderer* atlas_renderer = nullptr;  // the renderer the pages belong to
    int frame = 0;                           // counts ScreenFlip
    std::unordered_map<uint64_t, CachedText> texts;  // keyed by a hash of font and text
    // Strings drawn but not (yet) cached, by key and the frame they were
    // last drawn in: a fixed table, so text that changes every frame costs
    // no allocation.
    struct Seen {
        uint64_t key = 0;
        int frame = -1;
    };
    std::array<Seen, 1024> seen{};
    // Scratch, reused by every draw.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> quad_pages;             // atlas page of each quad in `vertices`
    std::vector<int> indices;
    std::vector<Uint8> coverage;
    std::vector<Uint32> pixels;
};
extern State state;

// The face file fontconfig picks for a face name (program aliases applied),
// with whether the look asks for synthetic bold.
struct FaceChoice {
    std::string path;
    long index = 0;
    bool bold = false;      // synthetic bold (SDL_ttf's bold style)
    bool heavy = false;     // bold, by its cut or synthetically
    bool serif = false;     // the fallback then is a Mincho face
};
bool font_match_init();
void font_match_end();
bool find_face(const std::string& face_utf8, int thickness, int charset, FaceChoice* out);
// A face that has the character, in the look asked for where one has it;
// false when no installed face has it.
bool find_face_with(char32_t c, bool serif, bool heavy, FaceChoice* out);

// Instances: opened on demand and shared; -1 when the face cannot be opened.
int acquire_instance(const FaceChoice& face, int pixel_size, bool antialias);
void release_instance(int instance);
const Font* live_font(int handle);

// The glyph for code point c of an instance (from the fallback face when
// the instance's own lacks it): metrics only, with its coverage, or with
// its coverage placed in the atlas.
const Glyph& glyph_metrics(int instance, char32_t c);
const Glyph& glyph_shape(int instance, char32_t c);
const Glyph& glyph_picture(int instance, char32_t c);

// Whether pictures can be made (a renderer exists); a new renderer starts a
// new atlas.
bool atlas_ready();
bool slot_valid(const AtlasSlot& slot);
// Places w x h pixels of coverage (row-major) in the atlas; false when they
// cannot fit. A full atlas is flushed first, which invalidates every slot.
bool atlas_place(const Uint8* coverage, int w, int h, AtlasSlot* slot);
SDL_Texture* atlas_texture(int page);
void atlas_end();

// The composed string for a draw, or null while it is new (or too large).
const CachedText* cached_text(int instance, int space, const char16_t* text, size_t n);
// Drops the strings of an instance that closes (its slot may be reused).
void forget_font_texts(int instance);

using encoding::is_high_surrogate;
using encoding::next_code_point;

// Lays a text out as every draw and measure does: `each(c, pen_x, line_y)`
// for each character (line_y counts down from the first line's baseline),
// returning its advance; the font's spacing goes between characters, and a
// newline starts the next line at the left.
template <class Each>
void lay_out(int instance, int space, const char16_t* text, size_t n, Each&& each) {
    const int line_height = state.instances[instance].height;
    int pen = 0, line = 0, count = 0;
    for (size_t k = 0; k < n;) {
        char32_t c = next_code_point(text, n, k);
        if (c == u'\n') {
            pen = 0, line += line_height, count = 0;
            continue;
        }
        if (count++ > 0) pen += space;
        pen += each(c, pen, line);
    }
}

// The kit's colour value as its channels.
inline void color_channels(KitColor c, Uint8* r, Uint8* g, Uint8* b) {
    *r = static_cast<Uint8>(c >> 16);
    *g = static_cast<Uint8>(c >> 8);
    *b = static_cast<Uint8>(c);
}

}  // namespace kit::text
