// Shared set-up for the kit's tests: a headless kit per test, tiny pictures
// written into a temporary folder, and pixel read-back of the draw screen.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_core.h"
#include "kit/kit_run.h"
#include "kit/text16.h"

namespace kit_test {

struct Rgba {
    int r, g, b, a;
};

inline uint32_t argb(int r, int g, int b, int a = 255) {
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) |
           (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("kit_test_" + std::to_string(getpid()) + "_" + info->name());
        std::filesystem::create_directories(dir_);
    }

    void TearDown() override {
        DxLib_End();
        kit::configure(kit::RunOptions{});
        std::filesystem::remove_all(dir_);
    }

    // Starts a headless kit with a logical screen of w x h.
    void start(kit::RunOptions options, int w = 64, int h = 48) {
        options.headless = true;
        kit::configure(options);
        SetGraphMode(w, h, 32, 60);
        ASSERT_EQ(DxLib_Init(), 0);
    }
    void start_drawing(int w = 64, int h = 48) { start(kit::RunOptions{}, w, h); }

    // Options of a run that records calls but draws nothing.
    static kit::RunOptions not_drawing() {
        kit::RunOptions o;
        o.headless = true;
        o.rasterise = false;
        return o;
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    static std::u16string u16(const std::string& s) { return kit::from_utf8(s); }

    // Writes a PNG of w x h pixels given row-major as ARGB.
    std::string write_png(const std::string& name, int w, int h, std::vector<uint32_t> pixels) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
        std::string p = path(name);
        EXPECT_EQ(IMG_SavePNG(s, p.c_str()), 0);
        SDL_FreeSurface(s);
        return p;
    }

    // A pixel of the current draw screen.
    static Rgba pixel(int x, int y) {
        uint32_t p = 0;
        SDL_Rect r{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(kit::core().renderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4), 0);
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                static_cast<int>(p & 0xFF), static_cast<int>(p >> 24)};
    }

    std::filesystem::path dir_;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// Channel-wise comparison with a rounding tolerance.
inline ::testing::AssertionResult near(const Rgba& got, const Rgba& want, int tolerance = 1) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", want " << want;
}

}  // namespace kit_test
