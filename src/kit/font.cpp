// Kit fonts: CreateFontToHandle and friends, and the face instances they
// share. A font is a face opened at a pixel size plus a fallback face for
// the characters it lacks (Japanese in a Latin face).
#include <cmath>

#include "kit/text16.h"
#include "kit/text_internal.h"

namespace kit {

namespace text {

State state;

namespace {

// The kit's default line height when a font is asked for without a size.
constexpr int default_size = 16;

// Opens a face so that its line is as close as it gets to `pixel_size`
// pixels: the kit's sizes are line heights, SDL_ttf's are points.
TTF_Font* open_at_pixel_size(const FaceChoice& face, int pixel_size) {
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), pixel_size, face.index);
    if (!font) return nullptr;
    int height = TTF_FontHeight(font);
    if (height <= 0) return font;
    int best = pixel_size;
    int best_error = std::abs(height - pixel_size);
    int guess = static_cast<int>(std::lround(double(pixel_size) * pixel_size / height));
    for (int points = guess - 1; points <= guess + 1; ++points) {
        if (points < 1 || TTF_SetFontSize(font, points) != 0) continue;
        int error = std::abs(TTF_FontHeight(font) - pixel_size);
        if (error < best_error) best = points, best_error = error;
    }
    TTF_SetFontSize(font, best);
    return font;
}

int find_instance(const FaceChoice& face, int pixel_size, bool antialias) {
    for (size_t k = 0; k < state.instances.size(); ++k) {
        const FaceInstance& in = state.instances[k];
        if (in.font && in.path == face.path && in.index == face.index && in.pixel_size == pixel_size &&
            in.bold == face.bold && in.antialias == antialias)
            return static_cast<int>(k);
    }
    return -1;
}

int free_instance_slot() {
    for (size_t k = 0; k < state.instances.size(); ++k)
        if (!state.instances[k].font) return static_cast<int>(k);
    state.instances.emplace_back();
    return static_cast<int>(state.instances.size() - 1);
}

}  // namespace

int acquire_instance(const FaceChoice& face, int pixel_size, bool antialias) {
    int found = find_instance(face, pixel_size, antialias);
    if (found >= 0) {
        ++state.instances[found].users;
        return found;
    }
    TTF_Font* font = open_at_pixel_size(face, pixel_size);
    if (!font) return -1;
    TTF_SetFontStyle(font, face.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    int slot = free_instance_slot();
    FaceInstance& in = state.instances[slot];
    in.path = face.path;
    in.index = face.index;
    in.pixel_size = pixel_size;
    in.bold = face.bold;
    in.antialias = antialias;
    in.font = font;
    in.ascent = TTF_FontAscent(font);
    in.height = TTF_FontHeight(font);
    in.fallback = -1;
    in.serif = face.serif;
    in.heavy = face.heavy;
    in.by_character.clear();
    in.users = 1;
    in.glyphs.clear();
    return slot;
}

void release_instance(int instance) {
    if (instance < 0 || instance >= static_cast<int>(state.instances.size())) return;
    FaceInstance& in = state.instances[instance];
    if (!in.font || --in.users > 0) return;
    TTF_CloseFont(in.font);
    in.font = nullptr;
    in.glyphs.clear();
    forget_font_texts(instance);
    int fallback = in.fallback;
    in.fallback = -1;
    std::vector<int> by_character = std::move(in.by_character);
    in.by_character.clear();
    release_instance(fallback);
    for (int other : by_character) release_instance(other);
}

const Font* live_font(int handle) {
    if (handle_kind(handle) != HandleKind::font) return nullptr;
    int index = handle_index(handle);
    if (index >= static_cast<int>(state.fonts.size()) || !state.fonts[index].alive) return nullptr;
    return &state.fonts[index];
}

namespace {

// The main face at the font's size, and on first opening its fallback: a
// Japanese face of the same size and weight (Mincho beside serif faces, the
// default face beside the others).
int open_font_instance(const FaceChoice& face, int size, bool antialias) {
    int main = acquire_instance(face, size, antialias);
    if (main < 0 || state.instances[main].users > 1) return main;
    FaceChoice fallback;
    if (!find_face(face.serif ? "IPAMincho" : "", -1, DX_CHARSET_SHFTJIS, &fallback))
        return main;
    if (fallback.path == face.path && fallback.index == face.index) return main;
    fallback.bold = face.heavy;
    state.instances[main].fallback = acquire_instance(fallback, size, antialias);
    return main;
}

}  // namespace

}  // namespace text

using namespace text;

bool text_init() {
    if (state.ready) return true;
    if (!TTF_WasInit() && TTF_Init() != 0) return false;
    if (!font_match_init()) return false;
    state.ready = true;
    return true;
}

void text_end() {
    for (FaceInstance& in : state.instances)
        if (in.font) TTF_CloseFont(in.font);
    atlas_end();
    state = State{};
    font_match_end();
    if (TTF_WasInit()) TTF_Quit();
}

std::string font_label(int handle) {
    if (handle_kind(handle) != HandleKind::font) return "-1";
    return "font#" + std::to_string(handle_index(handle));
}

}  // namespace kit

using namespace kit;
using namespace kit::text;

int CreateFontToHandle(const char16_t* face, int size, int thickness, int font_type, int charset,
                       int /*edge_size*/, int /*italic*/, int /*handle*/) {
    const char16_t* name = face ? face : u"";
    Trace trace("CreateFontToHandle");
    if (trace) trace.text(name).i(size).i(thickness).i(font_type).i(charset);
    int result = -1;
    FaceChoice choice;
    if (text_init() && find_face(to_utf8(name), thickness, charset, &choice)) {
        // The anti-aliased types carry bit 1 (2, 3 with an edge, 18, 34);
        // -1 is the kit's default, plain.
        bool antialias = font_type > 0 && (font_type & DX_FONTTYPE_ANTIALIASING);
        int instance = open_font_instance(choice, size > 0 ? size : default_size, antialias);
        if (instance >= 0) {
            Font font;
            font.alive = true;
            font.instance = instance;
            state.fonts.push_back(font);
            result = make_handle(HandleKind::font, static_cast<int>(state.fonts.size() - 1));
        }
    }
    if (trace) trace.raw(font_label(result));
    return result;
}

int DeleteFontToHandle(int font) {
    if (!live_font(font)) return -1;
    Font& f = state.fonts[handle_index(font)];
    release_instance(f.instance);
    f = Font{};
    return 0;
}

int SetFontSpaceToHandle(int space, int font) {
    if (!live_font(font)) return -1;
    state.fonts[handle_index(font)].space = space;
    return 0;
}
