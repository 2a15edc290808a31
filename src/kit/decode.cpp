// Decoding picture files into premultiplied (or straight) 32-bit surfaces.
// Runs on the worker thread for asynchronous loads: it touches no kit state.
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "kit/kit_core.h"
#include "kit/outside_file.h"

namespace kit {

namespace {

// Reads each pixel as ARGB8888 with alpha in the top byte and walks rows by pitch, which may
// exceed w * 4. Each colour channel becomes (c * a + 127) / 255, rounded; for example c = 200 and
// a = 128 give 25727 / 255 = 100. Fully opaque pixels are skipped because they would not change.
void premultiply(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            if (a == 255) continue;
            auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (mul((p >> 16) & 0xFF) << 16) | (mul((p >> 8) & 0xFF) << 8) |
                     mul(p & 0xFF);
        }
    }
}

}  // namespace

// The job owns the surface while it holds it and frees it on destruction.
DecodeJob::~DecodeJob() {
    if (surface) SDL_FreeSurface(surface);
}

namespace {

SDL_Surface* decode_rw(SDL_RWops* rw, bool premultiply_alpha) {
    // PNG, BMP, JPEG, GIF and WebP are told apart by their first bytes.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return nullptr;
    // The conversion gives premultiply and surface_opaque the alpha in bits 24 to 31. The decoded
    // original is freed whether or not the conversion succeeds.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return nullptr;
    if (premultiply_alpha) premultiply(argb);
    return argb;
}

}  // namespace

// The path is checked before anything is opened.
SDL_Surface* decode_picture(const std::string& path, bool premultiply_alpha) {
    if (!picture_within_bounds(path)) return nullptr;
    return decode_rw(open_outside_rw(path), premultiply_alpha);
}

SDL_Surface* decode_picture_bytes(const std::string& bytes, bool premultiply_alpha) {
    if (bytes.empty() || !picture_bytes_within_bounds(bytes)) return nullptr;
    // The stream reads `bytes` in place; this is fine because decoding finishes before the call
    // returns.
    return decode_rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), premultiply_alpha);
}

// Expects ARGB8888 layout; a surface with no pixels counts as opaque.
bool surface_opaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 255) return false;
    }
    return true;
}

// The match ignores case and looks only at the end: "Clip.MPG" lowers to "clip.mpg" and matches
// ".mpg".
bool is_movie_path(std::string_view path) {
    static constexpr const char* movie_extensions[] = {".mp4", ".avi", ".wmv", ".flv",
                                                       ".ogv", ".mpeg", ".mpg"};
    std::string lower(path);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return std::any_of(std::begin(movie_extensions), std::end(movie_extensions),
                       [&](const char* ext) { return lower.ends_with(ext); });
}

SDL_Texture* texture_from_surface(SDL_Surface* surface) {
    const Core& c = core();
    // Without software rendering, SDL picks the texture format, and there is no texture when there
    // is no renderer.
    if (!c.software) return c.renderer ? SDL_CreateTextureFromSurface(c.renderer, surface) : nullptr;
    // Streaming, so that a turned draw can read the pixels in place (cpu_copy.cpp).
    SDL_Texture* texture =
        SDL_CreateTexture(c.renderer, surface->format->format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    // A failed upload destroys the texture, so the caller never receives one with unfilled pixels.
    if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

}  // namespace kit
