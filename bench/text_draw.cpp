// Text drawing against pictures on the headless kit (opengl through EGL on
// llvmpipe): 40 strings a frame, 35 of them unchanged since the last frame
// and 5 formatted anew, against 40 draws of a picture of the strings' size.
// Unchanged text must cost no more than the picture.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "kit/kit.h"
#include "kit/kit_run.h"

namespace {

// Each frame draws strings items; in the mixed case changing of them are formatted anew, leaving
// 35 unchanged.
constexpr int strings = 40;
constexpr int changing = 5;
constexpr int font_size = 22;
// The text every unchanged draw repeats; its width in this font sets the picture's width.
const char16_t* const line = u"Set 12: 漢字の問題 (best 4,980)";

// A headless kit for one benchmark; the picture is a translucent box of the
// strings' size, written to a temporary file.
class Scene {
public:
    Scene() {
        kit::RunOptions options;
        options.headless = true;
        kit::configure(options);
        SetGraphMode(960, 540, 32, 60);
        // DxLib_Init returns 0 on success; on failure the rest of set-up is skipped and ready()
        // reports false.
        ok_ = DxLib_Init() == 0;
        if (!ok_) return;
        // The game's drawing set-up.
        SetDrawMode(DX_DRAWMODE_BILINEAR);
        SetUsePremulAlphaConvertLoad(TRUE);
        SetFontCacheUsePremulAlphaFlag(TRUE);
        SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 255);
        font = CreateFontToHandle(u"", font_size, 4, DX_FONTTYPE_ANTIALIASING, 0);
        width = GetDrawStringWidthToHandle(line, -1, font);
        // The process id in the name keeps benchmark processes running at once from sharing one
        // picture file.
        path_ = std::filesystem::temp_directory_path() / ("text_draw_" + std::to_string(getpid()) + ".png");
        // A surface width by font_size pixels, filled white at alpha 160, so the picture covers
        // one string's area and is blended rather than opaque.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, font_size, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 160));
        IMG_SavePNG(s, path_.c_str());
        SDL_FreeSurface(s);
        picture = LoadGraph(path_.u16string().c_str());
    }
    // Each benchmark builds and ends its own kit; the picture file is removed after the kit is
    // ended.
    ~Scene() {
        DxLib_End();
        std::filesystem::remove(path_);
    }
    // A negative font or picture handle means creation or loading failed.
    bool ready() const { return ok_ && font >= 0 && picture >= 0; }

    int font = -1;
    int picture = -1;
    int width = 0;

private:
    bool ok_ = false;
    std::filesystem::path path_;
};

// kIsRate divides the iteration count by the elapsed time: 6000 frames in 2 s give 3000 frames per
// second.
void report(benchmark::State& state, int width) {
    state.counters["string_px"] = width;
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Five strings change every frame through the frame counter; the other 35 repeat line exactly.
void BM_Text40Strings35Unchanged(benchmark::State& state) {
    Scene scene;
    if (!scene.ready()) return state.SkipWithError("the headless kit did not start");
    const KitColor white = GetColor(255, 255, 255);
    int frame = 0;
    for (auto _ : state) {
        ClearDrawScreen();
        // Rows are 12 pixels apart for k from 0 to 34, so y runs from 0 to 408, and 22-pixel
        // strings overlap.
        for (int k = 0; k < strings - changing; ++k) DrawStringToHandle(10, 12 * k, line, white, scene.font);
        // Drawn at x 500, away from the column at x 10; k and frame make the text differ every
        // frame.
        for (int k = 0; k < changing; ++k)
            DrawFormatStringToHandle(500, 12 * k, white, scene.font, u"Coins %d / frame %d", 1000 + k, frame);
        ScreenFlip();
        ++frame;
    }
    report(state, scene.width);
}

// The baseline the mixed case is judged against: every string unchanged in every frame.
void BM_Text40StringsUnchanged(benchmark::State& state) {
    Scene scene;
    if (!scene.ready()) return state.SkipWithError("the headless kit did not start");
    const KitColor white = GetColor(255, 255, 255);
    for (auto _ : state) {
        ClearDrawScreen();
        for (int k = 0; k < strings; ++k) DrawStringToHandle(10, 12 * k, line, white, scene.font);
        ScreenFlip();
    }
    report(state, scene.width);
}

// For scale: every string new in every frame, all drawn glyph by glyph.
void BM_Text40StringsAllChanging(benchmark::State& state) {
    Scene scene;
    if (!scene.ready()) return state.SkipWithError("the headless kit did not start");
    const KitColor white = GetColor(255, 255, 255);
    int frame = 0;
    for (auto _ : state) {
        ClearDrawScreen();
        for (int k = 0; k < strings; ++k)
            DrawFormatStringToHandle(10, 12 * k, white, scene.font, u"Set %d: 漢字の問題 (best %d)", k, frame);
        ScreenFlip();
        ++frame;
    }
    report(state, scene.width);
}

// The same 40 positions as the text, each drawn with the translucent picture; TRUE draws it with
// its alpha.
void BM_Pictures40OfTheStringSize(benchmark::State& state) {
    Scene scene;
    if (!scene.ready()) return state.SkipWithError("the headless kit did not start");
    for (auto _ : state) {
        ClearDrawScreen();
        for (int k = 0; k < strings; ++k) DrawGraph(10, 12 * k, scene.picture, TRUE);
        ScreenFlip();
    }
    report(state, scene.width);
}

// Only clearing and flipping: the fixed cost that every other benchmark includes.
void BM_EmptyFrame(benchmark::State& state) {
    Scene scene;
    if (!scene.ready()) return state.SkipWithError("the headless kit did not start");
    for (auto _ : state) {
        ClearDrawScreen();
        ScreenFlip();
    }
    report(state, scene.width);
}

// Process CPU time counts llvmpipe's rendering threads too.
BENCHMARK(BM_EmptyFrame)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pictures40OfTheStringSize)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Text40StringsUnchanged)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Text40Strings35Unchanged)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Text40StringsAllChanging)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
