/*
 * Checks the asset loaders against a headless DxLib by copying fixture pictures into a RunFolder,
 * calling a loader, and reading both the trace of library calls and the handle tables that result.
 * Strips are cut into cells by LoadDivGraph, laid across or down to fit the picture's shape. Tips
 * load numbered cards until the first missing number. Sound effects stop at max_effect_sounds, and
 * fonts are created in a fixed order whose faces and types follow the settings. Fonts builds on
 * Assets and sets a face and charset once the library is up.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"
#include "core/sys_settings.h"
#include "support/game_test_support.h"

namespace {

class Assets : public ::testing::Test {
protected:
    void SetUp() override {
        // The kit must start before DxLib_Init, and the init must return 0 for the test to go on.
        start_headless_kit();
        ASSERT_EQ(DxLib_Init(), 0);
    }
    // The folder the loaders read from; copy_fixture places pictures in it under the names the
    // game asks for.
    RunFolder folder;
};

TEST_F(Assets, StripsRunAcrossOrDown) {
    folder.copy_fixture("strip_across.png", "system/hair.png");    // 650 x 130
    folder.copy_fixture("strip_down.png", "system/hat.png");       // 130 x 650
    // Every slot starts at -1, which the checks below read as no handle.
    core::VariantStrip handles = core::no_handles<core::max_variants>();
    // 650 / 130 gives 5 cells across and 1 down, so LoadDivGraph gets 5, 5, 1 and only handles[0]
    // to handles[4] are filled.
    EXPECT_EQ(load_strip(handles, u"system/hair.png", 130, 130), 5);
    EXPECT_EQ(count_trace("LoadDivGraph", "system/hair.png\t5\t5\t1\t130\t130"), 1);
    EXPECT_NE(handles[4], -1);
    EXPECT_EQ(handles[5], -1);
    // The same five cells, stacked 1 across and 5 down.
    EXPECT_EQ(load_strip(handles, u"system/hat.png", 130, 130), 5);
    EXPECT_EQ(count_trace("LoadDivGraph", "system/hat.png\t5\t1\t5\t130\t130"), 1);
    int w = 0;
    int h = 0;
    ASSERT_EQ(GetGraphSize(handles[2], &w, &h), 0);
    EXPECT_EQ(w, 130);
    EXPECT_EQ(h, 130);
}

TEST_F(Assets, MissingStripCountsAsAFiftyPixelPicture) {
    core::VariantStrip handles = core::no_handles<core::max_variants>();
    EXPECT_EQ(load_strip(handles, u"system/hair.png", 130, 130), 0);
    EXPECT_EQ(count_trace("LoadDivGraph"), 0);
    // With no file the size is taken as 50 pixels: 50 / 130 gave 0 cells above, while 50 / 20 = 2
    // across and 50 / 34 = 1 down give 2 here, yet no handle is filled.
    EXPECT_EQ(load_strip(handles, u"system/shoes.png", 20, 34), 2);
    EXPECT_EQ(handles[0], -1);
    EXPECT_EQ(handles[1], -1);
}

TEST_F(Assets, StripNeverOverrunsItsHandleTable) {
    folder.copy_fixture("strip_across.png", "system/arm.png");  // 65 cells of 10 pixels
    // One slot more than max_variants, so any write past the table's end would show up in the last
    // slot.
    std::array<int, core::max_variants + 1> handles = core::no_handles<core::max_variants + 1>();
    // The strip holds 65 cells of 10 pixels, and the count returned is capped at max_variants.
    EXPECT_EQ(load_strip(handles.data(), core::max_variants, u"system/arm.png", 10, 54), core::max_variants);
    EXPECT_NE(handles[core::max_variants - 1], -1);
    EXPECT_EQ(handles[core::max_variants], -1);
}

TEST_F(Assets, TipsStopAtTheFirstGap) {
    // Card 8 is left out, so cards 9 and 10 are never loaded.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 9, 10})
        folder.copy_fixture("tip.png", "system/talk/tips" + std::to_string(i) + ".png");
    load_tips();
    EXPECT_EQ(core::assets.tip_count, 7);
    EXPECT_NE(core::assets.tip_images[6], -1);
    EXPECT_EQ(core::assets.tip_images[7], -1);
    EXPECT_EQ(core::assets.tip_images[8], -1);
    // Eight LoadGraph calls: cards 1 to 7, then the failed try at card 8.
    EXPECT_EQ(count_trace("LoadGraph"), 8);
}

TEST_F(Assets, TipsWithoutTheFirstCard) {
    load_tips();
    EXPECT_EQ(core::assets.tip_count, 0);
}

TEST_F(Assets, SoundEffectsStopAtTwoHundred) {
    // Fills every slot of the sound table.
    for (int i = 0; i < core::max_effect_sounds; ++i) register_sound(u"system/none.wav");
    EXPECT_EQ(count_trace("LoadSoundMem"), core::max_effect_sounds);
    // The call past the cap returns 0 and loads nothing.
    EXPECT_EQ(register_sound(u"system/none.wav"), 0);
    EXPECT_EQ(count_trace("LoadSoundMem"), core::max_effect_sounds);
    // A negative volume changes no sound, while 135 is applied to every loaded one.
    set_effect_volume(-1);
    EXPECT_EQ(count_trace("ChangeVolumeSoundMem"), 0);
    set_effect_volume(135);
    EXPECT_EQ(count_trace("ChangeVolumeSoundMem", "135"), core::max_effect_sounds);
}

class Fonts : public Assets {
protected:
    void SetUp() override {
        Assets::SetUp();
        // This face and charset appear in the expected list as IPAGothic with a last field of 1.
        core::settings.font_name.set(u"IPAGothic");
        core::settings.font_charset = 1;
    }
};

TEST_F(Fonts, CreationOrderSizesAndTypes) {
    load_fonts(quiz::state.text_style);
    // Each entry is face, size, thickness, type and charset, in creation order.
    const char* expected[] = {
        "Georgia Bold\t32\t4\t2\t0", "Georgia Bold\t60\t4\t2\t0", "Georgia Bold\t38\t6\t2\t0",
        "Georgia Bold\t36\t5\t2\t0", "Georgia Bold\t34\t4\t2\t0", "Georgia Bold\t28\t4\t2\t0",
        "Georgia Bold\t40\t4\t2\t0", "IPAGothic\t19\t4\t2\t1",    "IPAGothic\t21\t4\t2\t1",
        "IPAGothic\t22\t4\t2\t1",    "IPAGothic\t30\t4\t2\t1",    "IPAGothic\t34\t4\t2\t1",
        "IPAGothic\t30\t4\t0\t1",    "IPAGothic\t34\t4\t0\t1",    "ＭＳ 明朝\t24\t8\t2\t0",
        "IPAGothic\t29\t4\t2\t1",    "IPAGothic\t29\t4\t0\t1",
    };
    std::vector<std::string> fonts;
    // Keeps what follows the call name; 19 is the length of "CreateFontToHandle" plus its tab.
    for (const std::string& line : kit::trace_lines())
        if (line.find("\tCreateFontToHandle\t") != std::string::npos)
            fonts.push_back(line.substr(line.find("CreateFontToHandle\t") + 19));
    // Each line ends with the new handle's label.
    for (std::string& f : fonts) f = f.substr(0, f.rfind('\t'));
    ASSERT_EQ(fonts.size(), std::size(expected));
    for (size_t i = 0; i < fonts.size(); ++i) EXPECT_EQ(fonts[i], expected[i]) << "font " << i;
    EXPECT_NE(core::assets.text_font[5], -1);
}

TEST_F(Fonts, PlainSettingMakesTheSettingsFacesPlain) {
    core::settings.font_plain = 1;
    load_fonts(quiz::state.text_style);
    // With font_plain set, the size 30 and 34 faces made from the setting take type 0 instead of
    // type 2.
    EXPECT_EQ(count_trace("CreateFontToHandle", "IPAGothic\t30\t4\t0\t1"), 3);  // text_font[3], [4], plain_font[3]
    EXPECT_EQ(count_trace("CreateFontToHandle", "IPAGothic\t34\t4\t0\t1"), 1);  // plain_font[4]
    EXPECT_EQ(count_trace("CreateFontToHandle", "IPAGothic\t34\t4\t2\t1"), 0);
}

TEST_F(Fonts, AnswerSizeOptionRebuildsTheAnswerFaces) {
    load_fonts(quiz::state.text_style);
    kit::clear_trace();
    // Text style 2 gives answer faces of size 26, one of each type.
    quiz::state.text_style = 2;
    remake_answer_fonts(quiz::state.text_style);
    EXPECT_EQ(count_trace("CreateFontToHandle", "IPAGothic\t26\t4\t2\t1"), 1);
    EXPECT_EQ(count_trace("CreateFontToHandle", "IPAGothic\t26\t4\t0\t1"), 1);
}

}  // namespace
