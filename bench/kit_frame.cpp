// Frame throughput of the kit on a synthetic frame like the game's busiest:
// one 960 x 540 backdrop, 300 rotated and scaled sprites from one strip, and
// 40 strings of which 35 are the same as in the last frame. Runs once with
// the opengl renderer and once with the software renderer, unpaced.
//
// Reported counters: fps (frames per wall-clock second) and cpu_share (the
// whole process's CPU time over wall time; the GL rasteriser's threads count).
// With a display: SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1920x1080x24" bench_kit_frame
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "kit/text16.h"

namespace {

// Screen size matches both the generated backdrop and the SetGraphMode call, so the backdrop
// covers the screen exactly.
constexpr int screen_w = 960;
constexpr int screen_h = 540;
constexpr int sprite_count = 300;
constexpr int sprite_cells = 8;
constexpr int sprite_side = 64;
constexpr int string_count = 40;
// The last 5 of the 40 strings are formatted anew each frame; the first 35 keep the same text
// every frame.
constexpr int changing_strings = 5;

// The caller picks the clock: process CPU time (every thread) or monotonic wall time.
double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The surface borrows px's pixels rather than copying them, so px must outlive it; the pitch is w
// * 4 bytes for 32-bit pixels.
bool save_png(const std::string& path, int w, int h, std::vector<uint32_t>& px) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// The backdrop (an opaque gradient) and a strip of soft-edged discs.
bool write_pictures(const std::filesystem::path& dir) {
    // Red follows x and green follows y, blue is fixed and alpha opaque; for x = 480, red is 480 *
    // 255 / 960 = 127.
    std::vector<uint32_t> back(screen_w * screen_h);
    for (int y = 0; y < screen_h; ++y)
        for (int x = 0; x < screen_w; ++x)
            back[y * screen_w + x] = 0xFF000000u | (static_cast<uint32_t>(x * 255 / screen_w) << 16) |
                                     (static_cast<uint32_t>(y * 255 / screen_h) << 8) | 0x40u;
    int strip_w = sprite_side * sprite_cells;
    std::vector<uint32_t> strip(strip_w * sprite_side);
    for (int y = 0; y < sprite_side; ++y) {
        for (int x = 0; x < strip_w; ++x) {
            int cell = x / sprite_side;
            // The +0.5 measures from the pixel's centre: x = 0 gives dx = -31.5.
            double dx = x % sprite_side - sprite_side / 2.0 + 0.5;
            double dy = y - sprite_side / 2.0 + 0.5;
            // Distance inside the rim in pixels; times 64 it ramps alpha from 0 to 255 over about
            // 4 pixels, and pixels outside the disc clamp to 0.
            double edge = sprite_side / 2.0 - std::sqrt(dx * dx + dy * dy);
            auto a = static_cast<uint32_t>(std::clamp(edge * 64.0, 0.0, 255.0));
            // Each cell gets its own colour: cell 7 has red 210 and blue 45.
            strip[y * strip_w + x] = (a << 24) | (static_cast<uint32_t>(cell * 30) << 16) | 0xC000u |
                                     static_cast<uint32_t>(255 - cell * 30);
        }
    }
    // If the backdrop fails, the strip is not written.
    return save_png((dir / "backdrop.png").string(), screen_w, screen_h, back) &&
           save_png((dir / "sprites.png").string(), strip_w, sprite_side, strip);
}

struct Scene {
    int backdrop = -1;
    int sprites[sprite_cells] = {};
    int font = -1;
    std::u16string fixed[string_count];
};

bool load_scene(const std::filesystem::path& dir, Scene& scene) {
    // These flags are set before any load so they apply to the pictures and font below; draw_frame
    // blends them with DX_BLENDMODE_PMA_ALPHA.
    SetDrawMode(DX_DRAWMODE_BILINEAR);
    SetUsePremulAlphaConvertLoad(TRUE);
    SetFontCacheUsePremulAlphaFlag(TRUE);
    scene.backdrop = LoadGraph(kit::from_utf8((dir / "backdrop.png").string()).c_str());
    // Eight 64 x 64 cells, eight across and one down; a nonzero result is a failure.
    if (LoadDivGraph(kit::from_utf8((dir / "sprites.png").string()).c_str(), sprite_cells,
                     sprite_cells, 1, sprite_side, sprite_side, scene.sprites) != 0)
        return false;
    scene.font = CreateFontToHandle(u"", 18, 3, DX_FONTTYPE_ANTIALIASING);
    for (int i = 0; i < string_count; ++i)
        scene.fixed[i] = kit::from_utf8("Question " + std::to_string(i) + ": 正解 いちご strawberry");
    // The sprites were already checked above; only the backdrop and font handles remain.
    return scene.backdrop != -1 && scene.font != -1;
}

void draw_frame(const Scene& scene, int frame) {
    ProcessMessage();
    ClearDrawScreen();
    SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 255);
    DrawGraph(0, 0, scene.backdrop, FALSE);
    for (int i = 0; i < sprite_count; ++i) {
        // Positions spread by coprime steps: i = 30 lands at x 1110 % 960 = 150, y 1590 % 540 =
        // 510.
        float x = static_cast<float>((i * 37) % screen_w);
        float y = static_cast<float>((i * 53) % screen_h);
        // Scale cycles over 7 steps from 0.5 to 1.4.
        double scale = 0.5 + (i % 7) * 0.15;
        // Every sprite turns 0.02 radians a frame, so the draw is never identical between frames.
        double angle = i * 0.1 + frame * 0.02;
        // The pivot (32, 32) is the cell's centre; odd sprites pass a nonzero last flag.
        DrawRotaGraph2F(x, y, 32.0f, 32.0f, scale, angle, scene.sprites[i % sprite_cells], TRUE,
                        i & 1);
    }
    for (int i = 0; i < string_count; ++i) {
        // Two columns at x 10 and 490; i = 39 sits at y 10 + 19 * 26 = 504.
        int x = 10 + (i % 2) * 480;
        int y = 10 + (i / 2) * 26;
        if (i < string_count - changing_strings)
            DrawStringToHandle(x, y, scene.fixed[i].c_str(), GetColor(255, 255, 255), scene.font);
        else
            DrawFormatStringToHandle(x, y, GetColor(255, 240, 0), scene.font, u"score %d coins %d",
                                     frame * 7 + i, frame % 1000);
    }
    ScreenFlip();
}

void BM_KitFrame(benchmark::State& state, const char* renderer) {
    // The process id keeps concurrent runs from sharing a folder.
    auto dir = std::filesystem::temp_directory_path() / ("kit_frame_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    if (!write_pictures(dir)) {
        state.SkipWithError("cannot write the pictures");
        return;
    }
    // The hints must be set before DxLib_Init to take effect, and are reset at the end so the next
    // capture chooses its own renderer.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, renderer, SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);
    kit::RunOptions options;
    options.paced = false;
    kit::configure(options);
    SetGraphMode(screen_w, screen_h, 32, 60);
    Scene scene;
    if (DxLib_Init() != 0 || !load_scene(dir, scene)) {
        state.SkipWithError("the kit did not start");
        DxLib_End();
        return;
    }
    int frame = 0;
    // Warm-up frames fall outside the timed span, while the frame counter carries on so the angles
    // keep advancing.
    for (int i = 0; i < 10; ++i) draw_frame(scene, frame++);  // caches warm, as in a running game
    double cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
    double wall0 = seconds(CLOCK_MONOTONIC);
    for (auto _ : state) draw_frame(scene, frame++);
    double wall = seconds(CLOCK_MONOTONIC) - wall0;
    double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    // Measured here around the loop: 3000 frames in 3 s gives 1000 fps.
    state.counters["fps"] = static_cast<double>(state.iterations()) / wall;
    // Can exceed 1 when several threads are busy.
    state.counters["cpu_share"] = cpu / wall;
    SDL_RendererInfo info{};
    // Labels the result with the renderer actually created, so a fallback shows.
    SDL_Renderer* r = SDL_GetRenderer(static_cast<SDL_Window*>(GetMainWindowHandle()));
    if (r && SDL_GetRendererInfo(r, &info) == 0) state.SetLabel(info.name);
    DxLib_End();
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_RENDER_VSYNC);
    std::filesystem::remove_all(dir);
}

BENCHMARK_CAPTURE(BM_KitFrame, opengl, "opengl")->UseRealTime()->MeasureProcessCPUTime()->MinTime(3.0);
BENCHMARK_CAPTURE(BM_KitFrame, software, "software")->UseRealTime()->MeasureProcessCPUTime()->MinTime(3.0);

}  // namespace
