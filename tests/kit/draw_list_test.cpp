// The draw list: kept draws give the same pixels as draws carried out at
// once (canvases included), dead draws are dropped, a texture never changes
// under a kept draw, and the cheaper filter and blend are chosen only where
// they change no pixel.
#include <tuple>

#include "kit_test_support.h"

namespace {

using kit_test::argb;
using kit_test::KitTest;
using kit_test::near;

class DrawListTest : public KitTest {
protected:
    // Every pixel of a draw screen, with the kept draws carried out first.
    static std::vector<uint32_t> screen_pixels(int screen, int w, int h) {
        SetDrawScreen(screen);
        kit::list_flush();
        kit::target_draw_screen();
        std::vector<uint32_t> px(static_cast<size_t>(w) * h);
        EXPECT_EQ(SDL_RenderReadPixels(kit::core().renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4), 0);
        return px;
    }

    void load_pictures() {
        std::vector<uint32_t> a(8 * 8);
        for (int i = 0; i < 64; ++i) a[i] = argb(40 * (i % 8), 30 * (i / 8), 200, i % 5 == 0 ? 90 : 255);
        picture_a_ = LoadGraph(u16(write_png("a.png", 8, 8, a)).c_str());
        picture_b_ = LoadGraph(u16(write_png("b.png", 4, 4, std::vector<uint32_t>(16, argb(250, 250, 0)))).c_str());
        canvas_ = MakeScreen(16, 16, TRUE);
        ASSERT_NE(picture_a_, -1);
        ASSERT_NE(picture_b_, -1);
        ASSERT_NE(canvas_, -1);
    }

    // Three frames that draw into a canvas kept across frames, draw it onto
    // the back screen, and leave the back screen uncleared in the last.
    void draw_frames() {
        SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 255);
        SetDrawScreen(DX_SCREEN_BACK);
        ClearDrawScreen();
        SetDrawScreen(canvas_);
        ClearDrawScreen();
        DrawGraph(2, 2, picture_a_, TRUE);
        SetDrawScreen(DX_SCREEN_BACK);
        DrawGraph(0, 0, canvas_, TRUE);
        DrawBox(20, 20, 30, 26, GetColor(0, 90, 200), TRUE);

        SetDrawScreen(canvas_);
        DrawBox(0, 0, 5, 5, GetColor(255, 0, 0), TRUE);
        SetDrawScreen(DX_SCREEN_BACK);
        ClearDrawScreen();
        DrawExtendGraph(10, 4, 42, 36, canvas_, TRUE);
        SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 128);
        DrawRotaGraph2F(30.5f, 20.0f, 4.0f, 4.0f, 1.5, 0.4, picture_a_, TRUE, TRUE);

        SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 255);
        SetDrawScreen(canvas_);
        ClearDrawScreen();
        DrawGraph(6, 6, picture_b_, TRUE);
        SetDrawScreen(DX_SCREEN_BACK);
        DrawGraph(40, 20, canvas_, TRUE);
    }

    int picture_a_ = -1;
    int picture_b_ = -1;
    int canvas_ = -1;
};

TEST_F(DrawListTest, KeptDrawsGiveTheSamePixelsAsDrawsCarriedOutAtOnce) {
    start_drawing();
    load_pictures();
    draw_frames();
    std::vector<uint32_t> back_at_once = screen_pixels(DX_SCREEN_BACK, 64, 48);
    std::vector<uint32_t> canvas_at_once = screen_pixels(canvas_, 16, 16);

    kit::list_set_recording(true);
    draw_frames();
    EXPECT_GT(kit::list_size(), 0u) << "the draws were kept";
    EXPECT_EQ(screen_pixels(DX_SCREEN_BACK, 64, 48), back_at_once);
    EXPECT_EQ(screen_pixels(canvas_, 16, 16), canvas_at_once);
}

TEST_F(DrawListTest, AClearDropsTheDrawsItOverwrites) {
    start_drawing();
    load_pictures();
    kit::list_set_recording(true);
    DrawGraph(0, 0, picture_a_, TRUE);
    DrawBox(1, 1, 9, 9, GetColor(1, 2, 3), TRUE);
    ClearDrawScreen();
    EXPECT_EQ(kit::list_size(), 1u) << "only the clear is left";

    // A canvas read by a kept draw keeps what that draw reads.
    SetDrawScreen(canvas_);
    DrawGraph(0, 0, picture_b_, TRUE);
    SetDrawScreen(DX_SCREEN_BACK);
    DrawGraph(8, 8, canvas_, TRUE);
    SetDrawScreen(canvas_);
    DrawBox(0, 0, 2, 2, GetColor(9, 9, 9), TRUE);  // read by nothing: dead at the clear
    ClearDrawScreen();
    EXPECT_EQ(kit::list_size(), 4u);
    SetDrawScreen(DX_SCREEN_BACK);
    kit::list_flush();
    EXPECT_TRUE(near(pixel(9, 9), {250, 250, 0, 255}, 0)) << "the canvas as it was when drawn";
}

TEST_F(DrawListTest, KeptDrawsRunBeforeTheirPictureGoes) {
    start_drawing();
    load_pictures();
    kit::list_set_recording(true);
    ClearDrawScreen();
    DrawGraph(3, 3, picture_b_, TRUE);
    DeleteGraph(picture_b_);
    EXPECT_EQ(kit::list_size(), 0u);
    EXPECT_TRUE(near(pixel(4, 4), {250, 250, 0, 255}, 0));
}

// A picture drawn 1:1 on whole pixels is sampled nearest whatever the draw
// mode; scaled, turned or between pixels it is filtered as the mode says.
struct FilterCase {
    const char* name;
    float x, y;
    double scale, angle;
    int mode;
    SDL_ScaleMode want;
};

class DrawFilterTest : public DrawListTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(DrawFilterTest, FilterFollowsTheDraw) {
    const FilterCase& c = GetParam();
    start_drawing();
    load_pictures();
    SetDrawMode(c.mode);
    DrawRotaGraph2F(c.x, c.y, 0, 0, c.scale, c.angle, picture_a_, TRUE);
    SDL_ScaleMode got;
    ASSERT_EQ(SDL_GetTextureScaleMode(kit::find_graph(picture_a_)->sheet->texture, &got), 0);
    EXPECT_EQ(got, c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, DrawFilterTest,
    ::testing::Values(FilterCase{"whole", 3, 4, 1, 0, DX_DRAWMODE_BILINEAR, SDL_ScaleModeNearest},
                      FilterCase{"half_pixel", 3.5f, 4, 1, 0, DX_DRAWMODE_BILINEAR, SDL_ScaleModeLinear},
                      FilterCase{"scaled", 3, 4, 2, 0, DX_DRAWMODE_BILINEAR, SDL_ScaleModeLinear},
                      FilterCase{"turned", 3, 4, 1, 0.3, DX_DRAWMODE_BILINEAR, SDL_ScaleModeLinear},
                      FilterCase{"nearest_mode", 3, 4, 2, 0.3, DX_DRAWMODE_NEAREST, SDL_ScaleModeNearest}),
    [](const auto& info) { return std::string(info.param.name); });

// An opaque picture or box at full opacity replaces what is below it; at
// part opacity, or with any see-through pixel, it still blends.
struct BlendCase {
    const char* name;
    uint32_t picture;      // the picture's one colour (ARGB, straight)
    int param;             // the premultiplied blend's opacity
    kit_test::Rgba want;   // drawn over opaque blue
};

class DrawBlendTest : public DrawListTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(DrawBlendTest, OpaqueDrawsLookAsBlendedOnes) {
    const BlendCase& c = GetParam();
    start_drawing();
    SetUsePremulAlphaConvertLoad(TRUE);
    int pic = LoadGraph(u16(write_png("p.png", 2, 2, std::vector<uint32_t>(4, c.picture))).c_str());
    ASSERT_NE(pic, -1);
    for (bool box : {false, true}) {
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
        DrawBox(0, 0, 8, 8, GetColor(0, 0, 255), TRUE);
        SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, c.param);
        if (box && (c.picture >> 24) == 255)
            DrawBox(2, 2, 4, 4, c.picture & 0xFFFFFF, TRUE);
        else
            DrawGraph(2, 2, pic, TRUE);
        EXPECT_TRUE(near(pixel(3, 3), c.want)) << (box ? "box" : "picture");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, DrawBlendTest,
    ::testing::Values(BlendCase{"opaque_full", argb(255, 0, 0), 255, {255, 0, 0, 255}},
                      BlendCase{"opaque_half", argb(255, 0, 0), 128, {128, 0, 127, 255}},
                      BlendCase{"see_through_full", argb(255, 0, 0, 128), 255, {128, 0, 127, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
