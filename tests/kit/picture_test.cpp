// Pictures on real pixels: strip cutting, the rotation rule, premultiplied
// blending through canvases, and the asynchronous load life cycle.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <future>
#include <numbers>

#include "kit_test_support.h"

namespace {

using kit_test::argb;
using kit_test::KitTest;
using kit_test::near;
using kit_test::Rgba;

constexpr double pi = std::numbers::pi;

// Splits an ARGB word into channels the same way KitTest::pixel does, so expected colours compare
// directly with read-back pixels.
Rgba rgba_of(uint32_t p) {
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF), static_cast<int>(p >> 24)};
}

class PictureTest : public KitTest {};

// ---- Strips ------------------------------------------------------------------

uint32_t cell_colour(int i) { return argb(30 * i + 10, 200 - 30 * i, 17 * i + 5); }

// A 12 x 8 strip of 3 x 2 cells of 4 x 4, each cell one colour.
std::vector<uint32_t> strip_pixels() {
    // Pixel x,y belongs to cell (y / 4) x 3 + x / 4: pixel 5,6 is in row 1, column 1, cell 4.
    std::vector<uint32_t> px(12 * 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) px[y * 12 + x] = cell_colour((y / 4) * 3 + x / 4);
    return px;
}

TEST_F(PictureTest, StripCellsAreCutRowMajorFromOneTexture) {
    start_drawing();
    std::string file = write_png("strip.png", 12, 8, strip_pixels());
    int handles[6] = {-7, -7, -7, -7, -7, -7};
    // Five cells of a 3 x 2 grid of 4 x 4 cells, cut left to right then top to bottom; handle 3 is
    // the first cell of the second row.
    ASSERT_EQ(LoadDivGraph(u16(file).c_str(), 5, 3, 2, 4, 4, handles), 0);
    EXPECT_EQ(handles[5], -7) << "only all_count handles are written";
    for (int i = 0; i < 5; ++i) {
        int w = 0;
        int h = 0;
        ASSERT_EQ(GetGraphSize(handles[i], &w, &h), 0);
        EXPECT_EQ(w, 4);
        EXPECT_EQ(h, 4);
        ClearDrawScreen();
        DrawGraph(10, 10, handles[i], TRUE);
        // Opposite corners 10,10 and 13,13 carry the cell's colour, while 14,10 keeps the black
        // background.
        EXPECT_TRUE(near(pixel(10, 10), rgba_of(cell_colour(i)), 0)) << "cell " << i;
        EXPECT_TRUE(near(pixel(13, 13), rgba_of(cell_colour(i)), 0)) << "cell " << i;
        EXPECT_TRUE(near(pixel(14, 10), {0, 0, 0, 255}, 0)) << "cell " << i << " is 4 wide";
    }
    // Cells share their texture: deleting one leaves the others drawable.
    EXPECT_EQ(DeleteGraph(handles[0]), 0);
    ClearDrawScreen();
    DrawGraph(0, 0, handles[4], TRUE);
    EXPECT_TRUE(near(pixel(0, 0), rgba_of(cell_colour(4)), 0));
}

// Every refusal answers -1 and writes -1 into each of the first all handles, which start at 5 so
// the writes show.
TEST_F(PictureTest, StripThatCannotBeCutGivesEveryHandleMinusOne) {
    start_drawing();
    std::string file = write_png("strip.png", 12, 8, strip_pixels());
    struct Case {
        const char* what;
        std::string path;
        int all, xn, yn, w, h;
    } cases[] = {
        {"cells wider than the picture", file, 3, 3, 1, 5, 4},
        {"more cells than the grid", file, 7, 3, 2, 4, 4},
        {"zero cell size", file, 2, 2, 1, 0, 4},
        {"missing file", path("none.png"), 2, 2, 1, 4, 4},
    };
    for (const Case& c : cases) {
        int handles[7] = {5, 5, 5, 5, 5, 5, 5};
        EXPECT_EQ(LoadDivGraph(u16(c.path).c_str(), c.all, c.xn, c.yn, c.w, c.h, handles), -1)
            << c.what;
        // Only the first c.all handles are checked.
        for (int i = 0; i < c.all; ++i) EXPECT_EQ(handles[i], -1) << c.what << " cell " << i;
    }
}

// ---- DrawRotaGraph2F -----------------------------------------------------------

uint32_t texel_colour(int i, int j) { return argb(40 + 50 * i, 60 + 120 * j, 250 - 30 * i - 90 * j); }

TEST_F(PictureTest, RotaGraphPlacesPivotScalesTurnsAndMirrorsAboutTheCellCentre) {
    // Nearest sampling: each texel lands whole, on either drawing path.
    for (const kit::RunOptions::DrawPath path : {kit::RunOptions::DrawPath::gl, kit::RunOptions::DrawPath::software}) {
        // Failures name the drawing path they came from.
        SCOPED_TRACE(path == kit::RunOptions::DrawPath::gl ? "GL" : "software");
        kit::RunOptions o;
        o.draw_path = path;
        start(o, 80, 80);
        constexpr int pw = 4;
        constexpr int ph = 2;
        std::vector<uint32_t> px;
        for (int j = 0; j < ph; ++j)
            for (int i = 0; i < pw; ++i) px.push_back(texel_colour(i, j));
        int pic = LoadGraph(u16(write_png("pic.png", pw, ph, px)).c_str());
        ASSERT_NE(pic, -1);

        // x,y is where the pivot lands on the screen, cx,cy the pivot inside the picture, turn the
        // mirror flag; the negative scale sends each texel through the pivot to the opposite side.
        struct Case {
            float x, y, cx, cy;
            double scale, angle;
            int turn;
        } cases[] = {
            {20, 20, 0, 0, 5, 0, FALSE},
            {40, 40, 1, 1, 5, pi / 2, FALSE},
            {40, 40, 1, 1, 5, pi / 2, TRUE},
            {40, 40, 3, 0.5f, 4, pi, TRUE},
            {40, 40, 2, 1, 6, -pi / 2, TRUE},
            {40, 40, 0.5f, 1.5f, 5, pi / 6, FALSE},
            {40, 40, 1, 1, -5, 0, FALSE},
        };
        for (const Case& c : cases) {
            ClearDrawScreen();
            DrawRotaGraph2F(c.x, c.y, c.cx, c.cy, c.scale, c.angle, pic, TRUE, c.turn);
            for (int j = 0; j < ph; ++j) {
                for (int i = 0; i < pw; ++i) {
                    // Where the texel's centre must land: mirrored inside the cell,
                    // offset from the pivot, scaled and turned clockwise (y down).
                    double u = (c.turn ? pw - (i + 0.5) : i + 0.5) - c.cx;
                    double v = (j + 0.5) - c.cy;
                    double dx = (u * std::cos(c.angle) - v * std::sin(c.angle)) * c.scale;
                    double dy = (u * std::sin(c.angle) + v * std::cos(c.angle)) * c.scale;
                    // The pixel that holds the texel's centre; at scale 4 or more each texel
                    // covers several pixels, so its centre lies well inside its square.
                    int sx = static_cast<int>(std::floor(c.x + dx));
                    int sy = static_cast<int>(std::floor(c.y + dy));
                    EXPECT_TRUE(near(pixel(sx, sy), rgba_of(texel_colour(i, j)), 0))
                        << "texel " << i << "," << j << " at " << sx << "," << sy << " angle " << c.angle
                        << " turn " << c.turn << " scale " << c.scale;
                }
            }
        }

        // Scale 0 draws nothing; the integer form follows the same rule.
        ClearDrawScreen();
        DrawRotaGraph2F(40, 40, 1, 1, 0.0, 0.3, pic, TRUE, FALSE);
        std::vector<uint32_t> screen(80 * 80);
        ASSERT_EQ(SDL_RenderReadPixels(kit::core().renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                       screen.data(), 80 * 4), 0);
        // Every pixel of the 80 x 80 screen must still be the opaque black of the clear.
        for (uint32_t p : screen) ASSERT_EQ(p, argb(0, 0, 0)) << "scale 0 drew something";
        DrawRotaGraph2(40, 40, 1, 1, 5, pi / 2, pic, TRUE, TRUE);
        // Mirrored texel 0,0 sits at u = 4 - 0.5 - 1 = 2.5, v = -0.5; turned by pi/2 and scaled by
        // 5 it is 2.5 right and 12.5 down from 40,40, the pixel 42,52.
        EXPECT_TRUE(near(pixel(42, 52), rgba_of(texel_colour(0, 0)), 0)) << "mirrored texel 0,0";
        // The kit ends so the other path starts on a fresh kit.
        DxLib_End();
    }
}

// ---- Both drawing paths ----------------------------------------------------------

// A 24 x 16 picture: a transparent border, a colour ramp inside and a
// half-transparent band, so that misplaced edges and wrongly filtered alpha
// both show.
std::vector<uint32_t> ramp_pixels() {
    std::vector<uint32_t> px(24 * 16, 0);
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 22; ++x) px[y * 24 + x] = argb(10 * x, 250 - 15 * y, 90, y >= 9 && y < 11 ? 120 : 255);
    return px;
}

// The game's puppet and coins are drawn turned, mirrored, scaled and at
// fractions of a pixel, filtered, with premultiplied blending where GL has
// it. SDL's software renderer alone would round such draws to whole pixels
// and turn them its own way; both paths must put them in the same place.
TEST_F(PictureTest, TurnedScaledAndSubPixelDrawsLandAlikeOnBothPaths) {
    using Path = kit::RunOptions::DrawPath;
    constexpr int w = 80;
    constexpr int h = 60;
    const std::string file = write_png("ramp.png", 24, 16, ramp_pixels());
    std::vector<uint32_t> opaque_pixels = ramp_pixels();
    // Setting alpha to 255 everywhere turns the transparent border into opaque black.
    for (uint32_t& p : opaque_pixels) p |= 0xFF000000u;
    const std::string opaque_file = write_png("opaque.png", 24, 16, opaque_pixels);
    struct Case {
        const char* name;
        float x, y, cx, cy;
        double scale, angle;
        int turn;
        int blend_param;
        bool opaque;   // the opaque picture, drawn without blending
    } cases[] = {
        {"a fraction of a pixel off", 30.5f, 20.25f, 12, 8, 1, 0, FALSE, 255, false},
        {"turned a little", 40.3f, 30.7f, 12, 8, 1, 0.3, FALSE, 255, false},
        {"turned, mirrored, enlarged", 40, 30, 12, 8, 1.5, -0.8, TRUE, 255, false},
        {"off-centre pivot, shrunk", 35.75f, 25.5f, 3.5f, 2.25f, 0.8, pi * 0.75, TRUE, 255, false},
        {"doubled on whole pixels", 40, 30, 12, 8, 2, 0, FALSE, 255, false},
        {"mirrored on whole pixels", 40, 30, 12, 8, 1, 0, TRUE, 255, false},
        {"turned, half faded", 41.2f, 29.9f, 12, 8, 1.2, 2.0, FALSE, 128, false},
        {"opaque, enlarged on whole pixels", 40, 30, 12, 8, 2.5, 0, FALSE, 255, true},
        {"opaque, turned", 40.5f, 30.25f, 12, 8, 1.1, 0.7, FALSE, 255, true},
    };
    // Screens of the GL path in shots[0] and of the software path in shots[1], one per case in
    // case order.
    std::vector<std::vector<uint32_t>> shots[2];
    for (const Path path : {Path::gl, Path::software}) {
        kit::RunOptions o;
        o.draw_path = path;
        start(o, w, h);
        // The option must actually pick the path, or the comparison would set one path against
        // itself.
        ASSERT_EQ(kit::drawing_in_software(), path == Path::software);
        SetDrawMode(DX_DRAWMODE_BILINEAR);
        SetUsePremulAlphaConvertLoad(TRUE);
        const int pic = LoadGraph(u16(file).c_str());
        const int opaque_pic = LoadGraph(u16(opaque_file).c_str());
        ASSERT_NE(pic, -1);
        ASSERT_NE(opaque_pic, -1);
        for (const Case& c : cases) {
            // The background goes down without blending before each case, so both paths start each
            // shot from the same colour.
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
            DrawBox(0, 0, w, h, GetColor(70, 90, 110), TRUE);
            SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, c.blend_param);
            DrawRotaGraph2F(c.x, c.y, c.cx, c.cy, c.scale, c.angle, c.opaque ? opaque_pic : pic, c.opaque ? FALSE : TRUE,
                            c.turn);
            std::vector<uint32_t> screen(w * h);
            // Kept draws are carried out before read-back, so the screen holds this case's draw.
            kit::list_flush();
            ASSERT_EQ(SDL_RenderReadPixels(kit::core().renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, screen.data(),
                                           w * 4),
                      0);
            shots[path == Path::software].push_back(screen);
        }
        DxLib_End();
    }
    // The largest difference over red, green and blue of every pixel; alpha is left out.
    for (size_t k = 0; k < std::size(cases); ++k) {
        int worst = 0;
        for (size_t i = 0; i < shots[0][k].size(); ++i)
            for (int shift : {0, 8, 16}) {
                const int a = static_cast<int>((shots[0][k][i] >> shift) & 0xFF);
                const int b = static_cast<int>((shots[1][k][i] >> shift) & 0xFF);
                worst = std::max(worst, std::abs(a - b));
            }
        EXPECT_GE(kit::screen_psnr(shots[0][k], shots[1][k]), 40) << cases[k].name;
        // Filtering and blending round a little differently; a pixel that
        // one path covers and the other does not differs by far more.
        EXPECT_LE(worst, 8) << cases[k].name;
    }
}

// ---- Premultiplied blending ------------------------------------------------------

TEST_F(PictureTest, PremultipliedBlendingThroughCanvasesHasNoDarkFringe) {
    start_drawing();
    // The picture is 2 x 2 red at alpha 128.
    ASSERT_TRUE(kit::core().pma_supported) << "the opengl renderer takes the custom blend";
    SetUsePremulAlphaConvertLoad(TRUE);
    SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 255);
    std::vector<uint32_t> px(4, argb(255, 0, 0, 128));
    int pic = LoadGraph(u16(write_png("half_red.png", 2, 2, px)).c_str());
    ASSERT_NE(pic, -1);

    // An 8 x 8 canvas with an alpha channel, made the draw screen so pixel() reads from it.
    int canvas = MakeScreen(8, 8, TRUE);
    ASSERT_NE(canvas, -1);
    ASSERT_EQ(SetDrawScreen(canvas), 0);
    EXPECT_TRUE(near(pixel(0, 0), {0, 0, 0, 0}, 0)) << "a new canvas is transparent";
    DrawGraph(0, 0, pic, TRUE);
    EXPECT_TRUE(near(pixel(0, 0), {128, 0, 0, 128})) << "loaded premultiplied";
    DrawGraph(1, 1, pic, TRUE);
    // Premultiplied over: source plus destination scaled by one less the source alpha; the alpha
    // channel follows the same sum.
    EXPECT_TRUE(near(pixel(1, 1), {192, 0, 0, 192})) << "over itself: 128 + 128 x 127/255";
    ClearDrawScreen();
    EXPECT_TRUE(near(pixel(1, 1), {0, 0, 0, 0}, 0)) << "a cleared canvas is transparent";
    // The canvas now holds one copy at 0,0, so drawing the canvas at 4,4 shows its pixel 0,0
    // there.
    DrawGraph(0, 0, pic, TRUE);

    // On white the red stays 128 + 255 x 127 / 255 = 255 and the green becomes 127; at opacity 128
    // the source is roughly halved to 64, leaving green 191.
    struct Case {
        const char* what;
        KitColor background;
        bool via_canvas;
        int opacity;
        Rgba want;
    } cases[] = {
        {"on black", GetColor(0, 0, 0), false, 255, {128, 0, 0, 255}},
        {"on white", GetColor(255, 255, 255), false, 255, {255, 127, 127, 255}},
        {"through a canvas on white", GetColor(255, 255, 255), true, 255, {255, 127, 127, 255}},
        {"half opacity on white", GetColor(255, 255, 255), false, 128, {255, 191, 191, 255}},
        {"canvas at half opacity", GetColor(255, 255, 255), true, 128, {255, 191, 191, 255}},
    };
    // The cases draw on the back screen; the canvas keeps its picture.
    SetDrawScreen(DX_SCREEN_BACK);
    for (const Case& c : cases) {
        ClearDrawScreen();
        SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 255);
        DrawBox(0, 0, 64, 48, c.background, TRUE);
        SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, c.opacity);
        DrawGraph(4, 4, c.via_canvas ? canvas : pic, TRUE);
        EXPECT_TRUE(near(pixel(4, 4), c.want)) << c.what;
    }

    // Without transparency the picture replaces what is below it.
    ClearDrawScreen();
    SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 255);
    DrawBox(0, 0, 64, 48, GetColor(255, 255, 255), TRUE);
    // With transparency off the premultiplied texel is written as it is, alpha 128 included, on
    // top of white.
    DrawGraph(4, 4, pic, FALSE);
    EXPECT_TRUE(near(pixel(4, 4), {128, 0, 0, 128}));
}

// ---- Asynchronous loading ---------------------------------------------------------

// Holds the worker until released, so "still loading" can be seen for sure.
struct WorkerGate {
    // The test relies on loads submitted after the gate's job waiting behind it until release.
    std::promise<void> open;
    // The job is submitted when the gate is made, so the gate must exist before the loads it holds
    // back.
    WorkerGate() {
        std::shared_future<void> gate = open.get_future().share();
        kit::worker_submit([gate] { gate.wait(); });
    }
    void release() { open.set_value(); }
};

// CheckHandleASyncLoad answers 1 while loading, 0 once loaded and -1 on failure or for an invalid
// handle; polling with ProcessMessage stops after 10 seconds and then answers 1.
int wait_loaded(int handle) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int state = CheckHandleASyncLoad(handle);
    while (state == 1 && std::chrono::steady_clock::now() < until) {
        SDL_Delay(1);
        ProcessMessage();
        state = CheckHandleASyncLoad(handle);
    }
    return state;
}

TEST_F(PictureTest, AsynchronousLoadLifeCycle) {
    start_drawing();
    std::string good = write_png("good.png", 3, 2, std::vector<uint32_t>(6, argb(9, 99, 199)));
    std::string corrupt = path("corrupt.png");
    // A file that starts like a PNG but cannot be decoded, so it passes the open and fails only in
    // the worker.
    std::ofstream(corrupt) << "\x89PNG but not really a picture";
    std::string strip = write_png("strip.png", 12, 8, strip_pixels());

    WorkerGate gate;
    SetUseASyncLoadFlag(TRUE);
    int ok = LoadGraph(u16(good).c_str());
    int bad = LoadGraph(u16(corrupt).c_str());
    // A second load of the same file, deleted before it finishes.
    int dropped = LoadGraph(u16(good).c_str());
    int cells[2];
    ASSERT_EQ(LoadDivGraph(u16(strip).c_str(), 2, 3, 2, 4, 4, cells), 0);
    // With the async flag on, a file that cannot be opened still fails at once rather than getting
    // a handle.
    EXPECT_EQ(LoadGraph(u16(path("missing.png")).c_str()), -1) << "an unopenable file fails at once";
    // Later loads in this test are synchronous again.
    SetUseASyncLoadFlag(FALSE);

    ASSERT_NE(ok, -1);
    ASSERT_NE(bad, -1) << "decoding errors only show once decoded";
    int w = 0;
    int h = 0;
    EXPECT_EQ(CheckHandleASyncLoad(ok), 1);
    // A picture still loading has no size and draws nothing.
    EXPECT_EQ(GetGraphSize(ok, &w, &h), -1) << "no size while loading";
    EXPECT_EQ(CheckHandleASyncLoad(cells[1]), 1);
    DrawGraph(0, 0, ok, TRUE);  // drawing a loading picture does nothing
    EXPECT_EQ(DeleteGraph(dropped), 0) << "deleting while loading";
    // Deleting while loading succeeds, and the handle answers -1 from then on.
    EXPECT_EQ(CheckHandleASyncLoad(dropped), -1);
    // Only now can the worker reach the queued loads.
    gate.release();

    EXPECT_EQ(wait_loaded(ok), 0);
    EXPECT_EQ(wait_loaded(bad), -1);
    EXPECT_EQ(wait_loaded(cells[0]), 0);
    // Once cell 0 has loaded, cell 1 is loaded too.
    EXPECT_EQ(CheckHandleASyncLoad(cells[1]), 0) << "cells of one file load together";
    ASSERT_EQ(GetGraphSize(ok, &w, &h), 0);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(GetGraphSize(bad, &w, &h), -1);
    ClearDrawScreen();
    DrawGraph(0, 0, ok, TRUE);
    DrawGraph(10, 0, cells[1], TRUE);
    DrawGraph(20, 0, bad, TRUE);
    EXPECT_TRUE(near(pixel(0, 0), {9, 99, 199, 255}, 0));
    EXPECT_TRUE(near(pixel(10, 0), rgba_of(cell_colour(1)), 0));
    // The failed picture draws nothing, so the cleared black remains at 20,0.
    EXPECT_TRUE(near(pixel(20, 0), {0, 0, 0, 255}, 0));
    EXPECT_EQ(DeleteGraph(dropped), -1) << "a deleted handle stays invalid";
}

// The load is released but may still be running when the kit ends; its handle must answer -1
// afterwards and after a new start.
TEST_F(PictureTest, EndingTheKitWhileLoadingIsSafe) {
    start_drawing();
    std::string good = write_png("good.png", 3, 2, std::vector<uint32_t>(6, argb(1, 2, 3)));
    WorkerGate gate;
    SetUseASyncLoadFlag(TRUE);
    int handle = LoadGraph(u16(good).c_str());
    ASSERT_NE(handle, -1);
    gate.release();
    EXPECT_EQ(DxLib_End(), 0);
    EXPECT_EQ(CheckHandleASyncLoad(handle), -1);
    start_drawing();
    EXPECT_EQ(CheckHandleASyncLoad(handle), -1) << "handles do not survive a restart";
}

}  // namespace
