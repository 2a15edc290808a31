/*
 * Test helpers that read back the renderer's back screen. read_back copies a clipped rectangle as
 * ARGB words. count_pieces flood-fills those words into eight-connected blobs that stand out from
 * a background colour. save_back_screen writes the whole back screen to a PNG. Both readers point
 * the renderer at kit::core().back for the read and call kit::target_draw_screen after it.
 */
#include "support/screen_pixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "kit/kit_core.h"

Pixels read_back(int x, int y, int w, int h) {
    kit::Core& c = kit::core();
    Pixels p;
    // Clipping to the logical screen: with x = -10 and w = 50 on a 640-wide screen, p.x is 0 and
    // p.w is min(40, 640) - 0 = 40.
    p.x = std::max(x, 0);
    p.y = std::max(y, 0);
    p.w = std::min(x + w, c.logical_w) - p.x;
    p.h = std::min(y + h, c.logical_h) - p.y;
    // A region wholly off screen gives an empty Pixels with w and h 0, and the render target is
    // left alone.
    if (p.w <= 0 || p.h <= 0) return Pixels{};
    p.argb.resize(static_cast<size_t>(p.w) * p.h);
    SDL_SetRenderTarget(c.renderer, c.back);
    const SDL_Rect r{p.x, p.y, p.w, p.h};
    // The pitch is p.w * 4 because each ARGB8888 pixel fills one uint32_t, so rows pack tightly
    // and at() can index py * w + px.
    EXPECT_EQ(SDL_RenderReadPixels(c.renderer, &r, SDL_PIXELFORMAT_ARGB8888, p.argb.data(), p.w * 4), 0);
    kit::target_draw_screen();
    return p;
}

namespace {

// The faint fringe that filtering leaves around a transparent edge (and
// the faint end of a glow) counts as background, and specks of it are no
// pieces.
constexpr int fringe_distance = 48;
constexpr int least_piece = 20;

// Sums the absolute differences of the three low bytes (blue, green and red in ARGB8888) and
// ignores alpha; a pixel 16 off in each channel gives 48 and still counts as background.
bool near_background(uint32_t pixel, uint32_t background) {
    int distance = 0;
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((pixel >> shift) & 0xFF);
        const int b = static_cast<int>((background >> shift) & 0xFF);
        distance += std::abs(a - b);
    }
    return distance <= fringe_distance;
}

}  // namespace

int count_pieces(const Pixels& p, uint32_t background) {
    std::vector<char> seen(p.argb.size(), 0);
    std::vector<int> stack;
    int pieces = 0;
    for (int start = 0; start < static_cast<int>(p.argb.size()); ++start) {
        // seen stops a pixel being counted twice, so a start pixel already taken by an earlier
        // blob is skipped, whether or not that blob was big enough to count.
        if (seen[start] || near_background(p.argb[start], background)) continue;
        int size = 0;
        seen[start] = 1;
        stack.push_back(start);
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++size;
            const int px = i % p.w;
            const int py = i / p.w;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = px + dx;
                    const int ny = py + dy;
                    if (nx < 0 || ny < 0 || nx >= p.w || ny >= p.h) continue;
                    const int n = ny * p.w + nx;
                    if (seen[n] || near_background(p.argb[n], background)) continue;
                    seen[n] = 1;
                    stack.push_back(n);
                }
            }
        }
        // Blobs smaller than least_piece pixels are dropped as specks; an empty Pixels gives 0.
        if (size >= least_piece) ++pieces;
    }
    return pieces;
}

std::string shot_folder() {
    const char* folder = std::getenv("REELWISE_SHOTS");
    return folder ? folder : "";
}

void save_back_screen(const std::string& path) {
    kit::Core& c = kit::core();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, c.logical_w, c.logical_h, 24, SDL_PIXELFORMAT_RGB24);
    // ASSERT in a void function returns on failure, so nothing is read into a null surface.
    ASSERT_NE(s, nullptr);
    SDL_SetRenderTarget(c.renderer, c.back);
    EXPECT_EQ(SDL_RenderReadPixels(c.renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch), 0);
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    kit::target_draw_screen();
}
