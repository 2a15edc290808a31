// Fonts on the headless kit: every face the game names finds a face file
// and draws Japanese and "∞" (through the fallback face where needed),
// widths agree with what is drawn, and text blends like pictures.
#include <SDL_ttf.h>

#include <algorithm>

#include "kit/kit_test_support.h"
#include "kit/text_internal.h"

namespace {

using kit_test::KitTest;

// Shared fixture for the font tests. The pixel helpers read back through kit::core().renderer, so
// only tests that call start_drawing use them; tests started with rasterise off only measure and
// trace.
class FontTest : public KitTest {
protected:
    // The lit extent of the draw screen's w x h pixels from (0, 0).
    struct Extent {
        // The box starts inside out, with the minimum beyond any screen and the maximum at -1, so
        // the first lit pixel sets both ends. If nothing is lit, x1 stays -1, which makes the
        // tests' "x1 > something" checks fail.
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
        // The brightest red, green and blue seen over all lit pixels, which the blend test
        // compares with the expected tint.
        int max_r = 0, max_g = 0, max_b = 0;
        int partial = 0;  // pixels neither black nor at the brightest channel value
    };
    // Reads the pixels back as ARGB8888 with a row pitch of w * 4 bytes. A pixel counts as lit
    // when any colour channel is nonzero; alpha is ignored.
    static Extent lit(int w, int h) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h);
        SDL_Rect r{0, 0, w, h};
        // EXPECT rather than ASSERT, so a failed read is reported but the scan still runs on
        // whatever the vector holds.
        EXPECT_EQ(SDL_RenderReadPixels(kit::core().renderer, &r, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4), 0);
        Extent e;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                uint32_t p = px[y * w + x] & 0xFFFFFF;
                if (!p) continue;
                e.x0 = std::min(e.x0, x), e.x1 = std::max(e.x1, x);
                e.y0 = std::min(e.y0, y), e.y1 = std::max(e.y1, y);
                e.max_r = std::max<int>(e.max_r, (p >> 16) & 0xFF);
                e.max_g = std::max<int>(e.max_g, (p >> 8) & 0xFF);
                e.max_b = std::max<int>(e.max_b, p & 0xFF);
                // Only the blue channel is tested. With white text on a black screen, a lit pixel
                // whose blue is not 255 is an anti-aliased edge pixel.
                e.partial += (p & 0xFF) != 0xFF;
            }
        }
        return e;
    }

    // The share of the lit pixels of the draw screen's w x h pixels from
    // (0, 0) that are dark in the left-right mirror image of the ink's box:
    // near 0 for a straight quote, far from it for a curly one.
    static double mirror_mismatch(int w, int h) {
        // Reads the screen itself for the per-pixel test, and again through lit for the ink's box;
        // both reads see the same frame.
        std::vector<uint32_t> px(static_cast<size_t>(w) * h);
        SDL_Rect r{0, 0, w, h};
        EXPECT_EQ(SDL_RenderReadPixels(kit::core().renderer, &r, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4), 0);
        const Extent e = lit(w, h);
        auto on = [&](int x, int y) { return (px[y * w + x] & 0xFFFFFF) != 0; };
        int ink = 0;
        int unmatched = 0;
        for (int y = e.y0; y <= e.y1; ++y) {
            for (int x = e.x0; x <= e.x1; ++x) {
                if (!on(x, y)) continue;
                ++ink;
                // Mirrors x inside the box: with x0 = 10 and x1 = 20, the pixel at 12 is checked
                // against the one at 18. A symmetric straight quote matches almost everywhere.
                unmatched += !on(e.x0 + e.x1 - x, y);
            }
        }
        // With no ink the share is 1.0, so a string that draws nothing fails the "< 0.1" check
        // rather than passing.
        return ink > 0 ? double(unmatched) / ink : 1.0;
    }

    // Goes from a font handle to its FaceInstance through the live font's instance index into
    // kit::text::state.instances.
    static const kit::text::FaceInstance& instance_of(int font) {
        const kit::text::Font* f = kit::text::live_font(font);
        EXPECT_NE(f, nullptr);
        return kit::text::state.instances[f->instance];
    }

    // The tabs on both sides make the match exact: "\tDrawStringToHandle\t" does not occur in a
    // DrawFormatStringToHandle line.
    static std::vector<std::string> lines_with(const std::string& function) {
        std::vector<std::string> found;
        for (const std::string& line : kit::trace_lines())
            if (line.find("\t" + function + "\t") != std::string::npos) found.push_back(line);
        return found;
    }

    // Built when the fixture is constructed; most draws below use this colour.
    const KitColor white = GetColor(255, 255, 255);
};

// The faces of the game's font table (an empty name is the default face).
struct FaceCase {
    const char16_t* face;
    int size, thickness, type;
    // A fragment looked for in the canonical path of the chosen face file, not a full name.
    const char* file;   // part of the face file's name
    bool bold;          // drawn with synthetic bold
};
// The empty name and the unknown name both expect the same proportional face file, which is the
// default the kit falls back on.
const FaceCase game_faces[] = {
    {u"Georgia Bold", 32, 4, DX_FONTTYPE_ANTIALIASING, "DejaVuSerif-Bold", false},
    {u"Georgia Bold", 38, 6, DX_FONTTYPE_ANTIALIASING, "DejaVuSerif-Bold", false},
    {u"ＭＳ 明朝", 24, 8, DX_FONTTYPE_ANTIALIASING, "ipam", true},
    {u"", 19, 4, DX_FONTTYPE_ANTIALIASING, "ipagp", false},
    {u"", 30, 4, DX_FONTTYPE_NORMAL, "ipagp", false},
    {u"MS Gothic", 29, 4, DX_FONTTYPE_ANTIALIASING, "ipag", false},
    {u"No Such Face", 22, 4, DX_FONTTYPE_ANTIALIASING, "ipagp", false},
};

// For each face in the table: which face file was chosen, whether it is bold, its line height,
// glyph coverage and advances, and how the drawn ink compares with the measured width.
TEST_F(FontTest, EveryFaceOfTheGameDrawsJapaneseAndInfinity) {
    start_drawing(200, 80);
    const std::u16string sample = u"あ漢∞";
    std::vector<int> fonts;
    for (const FaceCase& c : game_faces) {
        SCOPED_TRACE(kit::to_utf8(c.face));
        int font = CreateFontToHandle(c.face, c.size, c.thickness, c.type, DX_CHARSET_DEFAULT);
        ASSERT_GE(font, 0);
        fonts.push_back(font);
        const kit::text::FaceInstance& in = instance_of(font);
        // canonical resolves links, so the fragment is matched against the real file's name.
        EXPECT_NE(std::filesystem::canonical(in.path).string().find(c.file), std::string::npos) << in.path;
        EXPECT_EQ(in.bold, c.bold);
        EXPECT_NEAR(in.height, c.size, 1) << "the size is the line's height in pixels";
        for (char16_t ch : sample) {
            const kit::text::Glyph& g = kit::text::glyph_metrics(kit::text::live_font(font)->instance, ch);
            // g.source is the instance whose font actually supplies the character, which may be a
            // fallback rather than the face asked for.
            EXPECT_TRUE(TTF_GlyphIsProvided32(kit::text::state.instances[g.source].font, ch)) << int(ch);
            // Each sample character must be wide: at size 32 the advance must exceed 10 pixels,
            // which an empty or zero-width glyph would not.
            EXPECT_GT(g.advance, c.size / 3) << int(ch);
        }
        ClearDrawScreen();
        EXPECT_EQ(DrawStringToHandle(4, 4, sample.c_str(), white, font), 0);
        FontTest::Extent e = lit(200, 80);
        EXPECT_GE(e.x0, 4);
        // The ink must reach past three quarters of the measured width. For a measured width of
        // 100 at x = 4, x1 must exceed 79.
        EXPECT_GT(e.x1, 4 + GetDrawStringWidthToHandle(sample.c_str(), -1, font) * 3 / 4);
        // NORMAL faces must draw only fully black or fully white pixels; anti-aliased faces must
        // have some in between.
        EXPECT_EQ(e.partial > 0, c.type == DX_FONTTYPE_ANTIALIASING) << "only anti-aliased faces have soft edges";
    }
    // Georgia draws Japanese from the Mincho face beside it, in bold like itself.
    const kit::text::FaceInstance& georgia = instance_of(fonts[0]);
    // fonts[0] is the first Georgia Bold entry; a negative fallback index would mean it has no
    // face to draw Japanese from.
    ASSERT_GE(georgia.fallback, 0);
    EXPECT_NE(std::filesystem::canonical(kit::text::state.instances[georgia.fallback].path).string().find("ipam"),
              std::string::npos);
    EXPECT_TRUE(kit::text::state.instances[georgia.fallback].bold);
}

// The faces a missing or unknown name falls back on: proportional, with
// Latin, kana and kanji of their own, and straight quotes.
TEST_F(FontTest, TheDefaultFaceIsProportionalWithStraightQuotes) {
    // The screen is twice the size so a glyph drawn at (size/2, size/2) fits whole.
    constexpr int size = 64;
    start_drawing(size * 2, size * 2);
    for (const char16_t* name : {u"", u"No Such Face", u"ＭＳ Ｐゴシック"}) {
        SCOPED_TRACE(kit::to_utf8(name));
        const int font = CreateFontToHandle(name, size, 4, DX_FONTTYPE_NORMAL, DX_CHARSET_DEFAULT);
        ASSERT_GE(font, 0);
        const int instance = kit::text::live_font(font)->instance;
        for (char32_t c : {U'A', U'あ', U'漢'})
            EXPECT_EQ(kit::text::glyph_metrics(instance, c).source, instance) << "its own glyph for " << int(c);
        // Proportional spacing: twice the advance of 'i' must still be less than that of 'W'. A
        // monospaced face gives equal advances and fails.
        EXPECT_LT(kit::text::glyph_metrics(instance, U'i').advance * 2,
                  kit::text::glyph_metrics(instance, U'W').advance);
        for (const char16_t* quote : {u"\"", u"'"}) {
            ClearDrawScreen();
            DrawStringToHandle(size / 2, size / 2, quote, white, font);
            // Below 0.1 means at least 90% of the ink has a mirror partner, which a curly quote's
            // slanted shape does not give.
            EXPECT_LT(mirror_mismatch(size * 2, size * 2), 0.1) << "a straight " << kit::to_utf8(quote);
        }
    }
}

TEST_F(FontTest, WidthIsTheDrawnExtent) {
    start_drawing(300, 80);
    int font = CreateFontToHandle(u"Georgia Bold", 32, 4, DX_FONTTYPE_ANTIALIASING, 0);
    const char16_t* text = u"HIH";
    int width = GetDrawStringWidthToHandle(text, -1, font);
    ClearDrawScreen();
    DrawStringToHandle(10, 20, text, white, font);
    Extent e = lit(300, 80);
    // H and I stand on their side bearings: a few pixels at most on either side.
    EXPECT_NEAR(e.x0, 10, 4);
    // x1 is the index of the last lit column while width is a pixel count, hence the + 1.
    EXPECT_NEAR(e.x1 + 1, 10 + width, 4);
    EXPECT_GE(e.y0, 20) << "the line's top-left is at (x, y)";
    EXPECT_LT(e.y1, 20 + 32);
    EXPECT_GT(e.y1 - e.y0, 32 / 2);

    // Extra spacing goes between characters, for measuring and drawing alike.
    SetFontSpaceToHandle(-2, font);
    // "HIH" has two gaps between its three characters, so spacing -2 narrows it by 2 × 2 = 4 and
    // adds nothing after the last character.
    EXPECT_EQ(GetDrawStringWidthToHandle(text, -1, font), width - 4);
    ClearDrawScreen();
    DrawStringToHandle(10, 20, text, white, font);
    // The last H moves left by the two gaps' 4 pixels, so the ink's right edge does too.
    EXPECT_NEAR(lit(300, 80).x1, e.x1 - 4, 1);
}

TEST_F(FontTest, FormattedAndPlainWidthsAgree) {
    // With rasterising off there is no renderer; only measurement runs.
    kit::RunOptions options;
    options.rasterise = false;
    start(options);
    int font = CreateFontToHandle(u"", 22, 4, DX_FONTTYPE_ANTIALIASING, 0);
    auto width = [font](const char16_t* s, int length = -1) { return GetDrawStringWidthToHandle(s, length, font); };
    // The expected plain string is what the format gives, including "2.2" for %.1f of 2.25 and "%"
    // for %%.
    EXPECT_EQ(GetDrawFormatStringWidthToHandle(font, u"%d coins %s %.1f%%", 42, u"日本", 2.25), width(u"42 coins 日本 2.2%"));
    // A %s argument that itself looks like a format is measured as literal text.
    EXPECT_EQ(GetDrawFormatStringWidthToHandle(font, u"%s", u"%d%s"), width(u"%d%s"));
    EXPECT_EQ(width(u"abcdef", 3), width(u"abc"));
    // A length of 2 ends inside the emoji's surrogate pair, so the pair is dropped and only "a" is
    // measured.
    EXPECT_EQ(width(u"a😀", 2), width(u"a")) << "a length inside a pair stops before it";
    // For text with a newline, the width is that of the widest line.
    EXPECT_EQ(width(u"ab\nabcd"), width(u"abcd")) << "the widest line";
    EXPECT_EQ(width(u""), 0);
    EXPECT_GT(width(u"漢"), width(u"i"));
    // A null string measures 0 rather than failing.
    EXPECT_EQ(width(nullptr), 0);
}

TEST_F(FontTest, WidthsDoNotDependOnRasterising) {
    const char16_t* text = u"Score 123 あいう ∞";
    kit::RunOptions options;
    options.rasterise = false;
    start(options);
    int font = CreateFontToHandle(u"Georgia Bold", 40, 4, DX_FONTTYPE_ANTIALIASING, 0);
    int measured = GetDrawStringWidthToHandle(text, -1, font);
    EXPECT_EQ(DrawStringToHandle(0, 0, text, white, font), 0) << "drawing without a renderer is fine";
    // Ends the session without a renderer and starts one with drawing. The font must be created
    // again, since handles belong to the earlier session.
    DxLib_End();
    start_drawing();
    font = CreateFontToHandle(u"Georgia Bold", 40, 4, DX_FONTTYPE_ANTIALIASING, 0);
    EXPECT_EQ(GetDrawStringWidthToHandle(text, -1, font), measured);
}

// Each case sets a blend mode and a tint, draws a solid square and checks the brightest channels.
TEST_F(FontTest, TextIsTintedAndBlendsLikePictures) {
    start_drawing(120, 60);
    int font = CreateFontToHandle(u"", 30, 4, DX_FONTTYPE_NORMAL, 0);
    struct Case {
        int mode, param;
        int r, g, b;
        int want_r, want_g, want_b;
    };
    const Case cases[] = {
        {DX_BLENDMODE_PMA_ALPHA, 255, 255, 0, 0, 255, 0, 0},
        {DX_BLENDMODE_PMA_ALPHA, 255, 10, 200, 30, 10, 200, 30},
        {DX_BLENDMODE_PMA_ALPHA, 128, 255, 255, 255, 128, 128, 128},
        {DX_BLENDMODE_NOBLEND, 0, 0, 255, 0, 0, 255, 0},  // text always blends
        {DX_BLENDMODE_ALPHA, 64, 255, 255, 255, 64, 64, 64},
    };
    for (const Case& c : cases) {
        // The mode is reset before clearing so the clear is not itself blended under the previous
        // case's mode.
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        ClearDrawScreen();
        SetDrawBlendMode(c.mode, c.param);
        // A filled square gives solid interior pixels, so the maxima read the full tint and not
        // just edge values.
        DrawStringToHandle(2, 2, u"■", GetColor(c.r, c.g, c.b), font);
        Extent e = lit(120, 60);
        EXPECT_NEAR(e.max_r, c.want_r, 1) << c.mode << "/" << c.param;
        EXPECT_NEAR(e.max_g, c.want_g, 1) << c.mode << "/" << c.param;
        EXPECT_NEAR(e.max_b, c.want_b, 1) << c.mode << "/" << c.param;
        EXPECT_GT(e.x1, e.x0 + 10) << "the square is drawn, not a box around it";
    }
    // The last case set ALPHA; drawing text must leave the caller's blend mode in place.
    EXPECT_EQ(kit::core().blend_mode, DX_BLENDMODE_ALPHA) << "the draw mode is left as it was";
}

// The draw screen's pixels as ARGB.
std::vector<uint32_t> screen_pixels(int w, int h) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    SDL_Rect r{0, 0, w, h};
    EXPECT_EQ(SDL_RenderReadPixels(kit::core().renderer, &r, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4), 0);
    return px;
}

// The same string is drawn glyph by glyph in its first frame and from one composed picture
// afterwards, for both font types.
TEST_F(FontTest, TextSeenInAnEarlierFrameIsDrawnAsOnePicture) {
    start_drawing(240, 40);
    SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 255);
    for (int type : {DX_FONTTYPE_ANTIALIASING, DX_FONTTYPE_NORMAL}) {
        SCOPED_TRACE(type);
        int font = CreateFontToHandle(u"Georgia Bold", 24, 4, type, 0);
        // With negative spacing glyphs overlap; the composed picture must add them up the same way
        // separate glyph draws do.
        SetFontSpaceToHandle(-2, font);  // overlapping glyphs add up in the composed picture
        const char16_t* text = u"Wave あいう ∞ fly";
        // Looks up the text cache for an entry with this exact text and this font's instance. A
        // default AtlasSlot, which slot_valid rejects, means nothing is cached.
        const auto cached = [&] {
            for (const auto& entry : kit::text::state.texts)
                if (entry.second.text == text && entry.second.instance == kit::text::live_font(font)->instance)
                    return entry.second.slot;
            return kit::text::AtlasSlot{};
        };

        ClearDrawScreen();
        DrawStringToHandle(3, 5, text, white, font);
        const std::vector<uint32_t> from_glyphs = screen_pixels(240, 40);
        EXPECT_FALSE(kit::text::slot_valid(cached())) << "new text is drawn glyph by glyph";
        // Ends the first frame; the cache composes text only when it was seen in an earlier frame.
        ScreenFlip();

        ClearDrawScreen();
        DrawStringToHandle(3, 5, text, white, font);
        const kit::text::AtlasSlot slot = cached();
        ASSERT_TRUE(kit::text::slot_valid(slot)) << "drawn again in a later frame: composed once";
        const std::vector<uint32_t> from_cache = screen_pixels(240, 40);
        int differing = 0, lit_pixels = 0;
        for (size_t k = 0; k < from_cache.size(); ++k) {
            // Only the blue channel is compared, with a tolerance of 1 per pixel between the glyph
            // draw and the composed draw.
            lit_pixels += (from_glyphs[k] & 0xFF) != 0;
            differing += std::abs(int(from_cache[k] & 0xFF) - int(from_glyphs[k] & 0xFF)) > 1;
        }
        // At least 200 lit pixels, so "no differences" cannot pass on an empty screen.
        EXPECT_GT(lit_pixels, 200);
        EXPECT_EQ(differing, 0) << "the composed picture draws the same pixels";

        // Forty frames drawing the same text next to a counter that changes every frame.
        for (int frame = 0; frame < 40; ++frame) {
            ScreenFlip();
            DrawStringToHandle(3, 5, text, white, font);
            DrawFormatStringToHandle(3, 20, white, font, u"frame %d", frame);
        }
        const kit::text::AtlasSlot later = cached();
        // The same page and rect after forty frames means the picture was not composed again.
        EXPECT_TRUE(later.page == slot.page && SDL_RectEquals(&later.rect, &slot.rect)) << "composed only once";
        int cached_counters = 0;
        for (const auto& entry : kit::text::state.texts) cached_counters += entry.second.text.starts_with(u"frame");
        EXPECT_EQ(cached_counters, 0) << "text that changes every frame is never cached";
        // A single atlas page holds everything drawn here.
        EXPECT_EQ(kit::text::state.pages.size(), 1u);
    }
    // After 250 frames without drawing, no text entries are left in the cache.
    for (int frame = 0; frame < 250; ++frame) ScreenFlip();
    EXPECT_TRUE(kit::text::state.texts.empty()) << "text no longer drawn is forgotten";
}

// Fills the atlas with huge glyphs, then checks that a small cached string still draws the same
// pixels afterwards.
TEST_F(FontTest, AFullAtlasStartsOverAndTextStillDraws) {
    start_drawing(240, 240);
    SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 255);
    int small = CreateFontToHandle(u"", 20, 4, DX_FONTTYPE_ANTIALIASING, 0);
    int large = CreateFontToHandle(u"", 200, 4, DX_FONTTYPE_ANTIALIASING, 0);
    const char16_t* text = u"Hello 日本";
    DrawStringToHandle(5, 5, text, white, small);
    ScreenFlip();
    ClearDrawScreen();
    // The second frame's draw uses the composed picture; its pixels are the reference.
    DrawStringToHandle(5, 5, text, white, small);
    const std::vector<uint32_t> before = screen_pixels(240, 240);

    // Far more large glyphs than four pages hold, one string of them too.
    const int generation = kit::text::state.atlas_generation;
    std::u16string many;
    // 150 distinct ideographs at size 200, each drawn on its own, then all together as one string.
    for (char16_t c = 0x4E00; c < 0x4E00 + 150; ++c) {
        const char16_t one[2] = {c, 0};
        DrawStringToHandle(0, 0, one, white, large);
        many += c;
    }
    DrawStringToHandle(0, 0, many.c_str(), white, large);
    EXPECT_GT(kit::text::state.atlas_generation, generation) << "the atlas filled up and started over";
    // Starting over keeps the atlas at four pages or fewer.
    EXPECT_LE(kit::text::state.pages.size(), 4u);

    ClearDrawScreen();
    DrawStringToHandle(5, 5, text, white, small);
    // Exact equality: the text composed again after the flush must match the earlier frame pixel
    // for pixel.
    EXPECT_EQ(screen_pixels(240, 240), before) << "composed again after the flush";
}

TEST_F(FontTest, CallsAreTracedWithFontsByCreationOrder) {
    kit::RunOptions options;
    options.rasterise = false;
    options.trace_in_memory = true;
    start(options);
    int georgia = CreateFontToHandle(u"Georgia Bold", 32, 4, DX_FONTTYPE_ANTIALIASING, 0);
    int mincho = CreateFontToHandle(u"ＭＳ 明朝", 24, 8, DX_FONTTYPE_ANTIALIASING, 0);
    // georgia is deleted, so its later draw below can be traced under its old number.
    DeleteFontToHandle(georgia);
    int again = CreateFontToHandle(u"", 29, 4, DX_FONTTYPE_NORMAL, DX_CHARSET_SHFTJIS);
    DrawStringToHandle(3, 4, u"a\tb\\%d", GetColor(1, 2, 3), mincho);
    DrawFormatStringToHandle(5, 6, white, again, u"%d: %s", 7, u"%s\n");
    DrawStringToHandle(0, 0, u"x", white, georgia);
    // Fonts are traced as font#N in creation order. Deleting font#0 does not free its number: the
    // next font is font#2. Fields are tab-separated and include the type (2 or 0) and the charset
    // (0 or 1).
    EXPECT_EQ(lines_with("CreateFontToHandle"),
              (std::vector<std::string>{"-1\tCreateFontToHandle\tGeorgia Bold\t32\t4\t2\t0\tfont#0",
                                        "-1\tCreateFontToHandle\tＭＳ 明朝\t24\t8\t2\t0\tfont#1",
                                        "-1\tCreateFontToHandle\t\t29\t4\t0\t1\tfont#2"}));
    // Texts are UTF-8 with tab, newline and backslash escaped.
    EXPECT_EQ(lines_with("DrawStringToHandle"),
              (std::vector<std::string>{"-1\tDrawStringToHandle\t3\t4\ta\\tb\\\\%d\t1,2,3\tfont#1",
                                        "-1\tDrawStringToHandle\t0\t0\tx\t255,255,255\tfont#0"}));
    // The format call is traced after formatting. The argument "%s\n" stays literal with its
    // newline escaped, and the colour is written as r,g,b.
    EXPECT_EQ(lines_with("DrawFormatStringToHandle"),
              std::vector<std::string>{"-1\tDrawFormatStringToHandle\t5\t6\t255,255,255\tfont#2\t7: %s\\n"});
}

TEST_F(FontTest, UnknownFontsDoNothing) {
    kit::RunOptions options;
    options.rasterise = false;
    start(options);
    int font = CreateFontToHandle(u"", 20, 4, DX_FONTTYPE_ANTIALIASING, 0);
    EXPECT_EQ(DeleteFontToHandle(font), 0);
    // Refused handles include -1, a deleted font, a plain number and a font-kind handle made by
    // hand; every font call must return -1 for each.
    for (int bad : {-1, font, 77, kit::make_handle(kit::HandleKind::font, 5)}) {
        EXPECT_EQ(DrawStringToHandle(0, 0, u"x", white, bad), -1);
        EXPECT_EQ(DrawFormatStringToHandle(0, 0, white, bad, u"%d", 1), -1);
        EXPECT_EQ(GetDrawStringWidthToHandle(u"x", -1, bad), -1);
        EXPECT_EQ(GetDrawFormatStringWidthToHandle(bad, u"x"), -1);
        EXPECT_EQ(SetFontSpaceToHandle(1, bad), -1);
        EXPECT_EQ(DeleteFontToHandle(bad), -1);
    }
    // A null face and size 0 through the three-argument call still give a font handle.
    EXPECT_GE(CreateFontToHandle(nullptr, 0, -1), 0) << "no face and no size: the kit's defaults";
}

}  // namespace

namespace {

// Characters the game's faces lack come from a face that has them, found
// by the character: each is drawn as itself, never as the missing-glyph box.
TEST_F(FontTest, EveryCharacterComesFromAFaceThatHasIt) {
    start_drawing(120, 60);
    // The default face, a Latin face and a Mincho face each get the same list of characters.
    for (const char16_t* face : {u"", u"Georgia Bold", u"ＭＳ 明朝"}) {
        const int font = CreateFontToHandle(face, 30, 4, DX_FONTTYPE_ANTIALIASING, 0);
        ASSERT_NE(font, -1);
        const int instance = kit::text::live_font(font)->instance;
        // A private-use character no face has: the face's own box.
        ClearDrawScreen();
        // A private-use character captures what the face draws for a missing glyph, for comparison
        // below.
        DrawStringToHandle(10, 10, u"\U0010FFFD", white, font);
        const std::vector<uint32_t> box = screen_pixels(120, 60);
        const struct {
            const char16_t* text;
            char32_t c;
        } cases[] = {
            {u"₂", U'₂'}, {u"⁴", U'⁴'}, {u"→", U'→'}, {u"∑", U'∑'}, {u"≠", U'≠'}, {u"Å", U'Å'},
            {u"ő", U'ő'}, {u"λ", U'λ'}, {u"Ж", U'Ж'}, {u"한", U'한'}, {u"们", U'们'}, {u"日", U'日'},
        };
        for (const auto& c : cases) {
            const kit::text::Glyph& g = kit::text::glyph_metrics(instance, c.c);
            // The glyph's source face must really provide the character, through the fallback
            // search if the face asked for lacks it.
            EXPECT_TRUE(TTF_GlyphIsProvided32(kit::text::state.instances[g.source].font, c.c))
                << kit::to_utf8(c.text) << " in " << kit::to_utf8(face);
            ClearDrawScreen();
            DrawStringToHandle(10, 10, c.text, white, font);
            const std::vector<uint32_t> drawn = screen_pixels(120, 60);
            // Drawing the same frame as the missing character would mean the box was drawn instead
            // of the glyph.
            EXPECT_NE(drawn, box) << kit::to_utf8(c.text) << " is not the missing-glyph box";
            // Ink right of x = 10 means the character drew something.
            EXPECT_GT(lit(120, 60).x1, 10) << kit::to_utf8(c.text) << " inks";
        }
    }
}

// "H₂O" stands on one baseline: the subscript from another face sits
// lower than H and O, not above them or beside the line.
TEST_F(FontTest, AFallbackCharacterSitsOnTheLine) {
    start_drawing(200, 80);
    const int font = CreateFontToHandle(u"", 30, 4, DX_FONTTYPE_ANTIALIASING, 0);
    // The width of "H" puts the subscript where it would follow H in "H₂O".
    const int w_h = GetDrawStringWidthToHandle(u"H", -1, font);
    ClearDrawScreen();
    DrawStringToHandle(10, 10, u"H", white, font);
    const Extent h = lit(200, 80);
    ClearDrawScreen();
    DrawStringToHandle(10 + w_h, 10, u"₂", white, font);
    const Extent sub = lit(200, 80);
    // The subscript's bottom must be no more than 2 pixels above H's bottom, so it reaches the
    // baseline.
    EXPECT_GT(sub.y1, h.y1 - 3) << "the subscript reaches down to the baseline or below";
    // Its top must start more than 5 pixels below H's top: a subscript, not a full-height glyph.
    EXPECT_GT(sub.y0, h.y0 + 5) << "and starts well below the capital's top";
    // Its bottom must stay within 15 pixels below H's, so it is not pushed off the line.
    EXPECT_LT(sub.y1, h.y1 + 15);
}

}  // namespace
