// The question display (text canvas, faces and placement, picture scale,
// the sound question) and the answer panel with its width and faces.
#include <algorithm>
#include <string>

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "kit/text16.h"
#include "media/media_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/question_screen.h"
#include "quiz/quiz_state.h"
#include "quiz_test_support.h"
#include "core/assets.h"
#include "slot/slot_state.h"

namespace {

// Measures a line in the face's font handle from core::assets.text_font, the same measure the
// tests expect the display to use for canvas width and placement.
int text_width(const std::u16string& line, int face) {
    return GetDrawStringWidthToHandle(line.c_str(), -1, core::assets.text_font[face]);
}

class QuestionDisplay : public QuizTest {
protected:
    // An empty question string skips writing the question file, so the game starts with only
    // sys.txt and the quiz assets.
    void start_with(const std::string& questions = "dog\ninu\ncat\nneko\nbird\ntori\nfish\nsakana\n") {
        folder.write("system/sys.txt", sys_txt(7, 0));
        if (!questions.empty()) folder.write("questions/words.txt", questions);
        write_quiz_assets();
        start();
    }
    // The question display through its reveal, from a fresh render.
    static void show_text(int style, const std::u16string& line1, const std::u16string& line2) {
        question_bank::State& b = question_bank::state;
        b.media_kind = 0;
        b.question_line1.set(line1.c_str());
        b.question_line2.set(line2.c_str());
        quiz::state.text_style = style;
        quiz::state.correct_shown = 0;
        // Starting at reveal frame 23, the twelve draws below run past the frame where the canvas
        // first shows, so a test can count how many of them draw it (eight in the expectations).
        quiz::state.reveal_frame = 23;
        // Clearing the trace first leaves only this render's calls, which is why a single
        // MakeScreen is expected however many frames are drawn.
        kit::clear_trace();
        for (int i = 0; i < 12; ++i) quiz::draw_question(1);
    }
    // Expects exactly one trace line and returns its tab-separated fields, or an empty vector when
    // there is none.
    static std::vector<std::string> only(const std::vector<std::string>& lines) {
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? std::vector<std::string>{} : fields_of(lines[0]);
    }
};

TEST_F(QuestionDisplay, TextFacesPlacementAndCanvasWidth) {
    start_with();
    // Eighty W's are wide enough to set the stretched flag in the cases below; a y2 of -1 marks a
    // case with no second line.
    const std::u16string wide_line(80, u'W');
    const struct {
        const char* name;
        int style;
        std::u16string line1, line2;
        int face;
        int y1, y2;
        bool stretched;
    } cases[] = {
        {"style 0, short line", 0, u"dog", u"", 4, 13, -1, false},
        {"style 0, line over 600", 0, wide_line, u"", 3, 15, -1, true},
        {"style 0, two lines", 0, u"the first line", u"and the second", 3, 0, 35, false},
        {"style 1, one line", 1, u"dog", u"", 5, 18, -1, false},
        {"style 2, two lines", 2, u"the first line", u"second", 5, 6, 41, false},
        {"style 2, one line", 2, u"dog", u"", 5, 21, -1, false},
        {"style 3, two lines", 3, u"first", u"second", 5, 0, 35, false},
        {"style 3, wide", 3, wide_line, u"", 5, 0, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show_text(c.style, c.line1, c.line2);
        const int w1 = text_width(c.line1, c.face);
        const int w2 = c.line2.empty() ? 0 : text_width(c.line2, c.face);
        // Half of the wider line, rounded down: widths 101 and 80 give 50, and so a canvas 100
        // wide.
        const int half = std::max(w1, w2) / 2;
        EXPECT_EQ(quiz::state.text_half_width, half);
        const std::vector<std::string> canvas = only(trace_matching("MakeScreen"));
        // Of the six MakeScreen fields, field 2 is the width, field 3 the height and field 5 the
        // image handle used to match the draw calls.
        ASSERT_EQ(canvas.size(), 6u);
        EXPECT_EQ(canvas[2], std::to_string(2 * half));
        // 64 rows, and for two lines room below the second for its
        // descenders and shadow.
        if (c.line2.empty()) {
            EXPECT_EQ(canvas[3], "64");
        } else {
            const int line = GetFontLineSpaceToHandle(core::assets.text_font[c.face]);
            EXPECT_GE(std::stoi(canvas[3]), c.y2 + line + 3);
        }

        // White text over its shadow, centred in the canvas (style 3: at its left).
        const auto white = trace_matching("DrawStringToHandle", {"255,255,255"});
        ASSERT_EQ(white.size(), c.line2.empty() ? 1u : 2u);
        // Centred lines start at half - w/2: half 50 and width 80 put the line at x 10; style 3
        // always starts at 0.
        const auto x_of = [&](int w) { return c.style == 3 ? 0 : half - w / 2; };
        EXPECT_EQ(fields_of(white[0])[2], std::to_string(x_of(w1)));
        EXPECT_EQ(fields_of(white[0])[3], std::to_string(c.y1));
        if (!c.line2.empty()) {
            EXPECT_EQ(fields_of(white[1])[2], std::to_string(x_of(w2)));
            EXPECT_EQ(fields_of(white[1])[3], std::to_string(c.y2));
        }
        // Per line: two shadow steps and a dark edge of eight one-pixel steps.
        EXPECT_EQ(count_trace("DrawStringToHandle", {"1,1,1"}), c.line2.empty() ? 10 : 20);

        // Drawn from reveal frame 28 on, 30 pixels lower on this 600-pixel screen.
        const std::string& image = canvas[5];
        // Style 3 sits at 118,109, unstretched by DrawGraph or stretched to 600 by 64; other
        // stretched canvases fill 105..855 by 270..334; the rest turn about the canvas centre
        // (half, 32) at 480,302, scale 1.
        if (c.style == 3 && !c.stretched)
            EXPECT_EQ(count_trace("DrawGraph", {"118\t109\t" + image}), 8);
        else if (c.style == 3)
            EXPECT_EQ(count_trace("DrawExtendGraph", {"118\t109\t718\t173\t" + image}), 8);
        else if (c.stretched)
            EXPECT_EQ(count_trace("DrawExtendGraph", {"105\t270\t855\t334\t" + image}), 8);
        else
            EXPECT_EQ(count_trace("DrawRotaGraph2", {"480\t302\t" + std::to_string(half) + "\t32\t1\t0\t" + image}), 8);
    }
}

TEST_F(QuestionDisplay, AShortQuestionAfterALongOneHasItsOwnWidth) {
    start_with();
    show_text(0, u"a rather long first line of text", u"and a long second line too");
    show_text(0, u"cat", u"");
    const int half = text_width(u"cat", 4) / 2;
    EXPECT_EQ(only(trace_matching("MakeScreen"))[2], std::to_string(2 * half));
    // The long question's canvas is deleted once when the short question's canvas replaces it.
    EXPECT_EQ(count_trace("DeleteGraph"), 1);
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"480\t302\t" + std::to_string(half) + "\t32\t1"}), 8);
}

TEST_F(QuestionDisplay, AnEmptyQuestionMakesNoCanvasAndDrawsNothing) {
    start_with();
    show_text(0, u"", u"");
    // A handle of -1 is how the state records that no canvas exists.
    EXPECT_EQ(quiz::state.text_image, -1);
    EXPECT_EQ(count_trace("MakeScreen"), 0);
    EXPECT_EQ(count_trace("DrawStringToHandle"), 0);
    EXPECT_EQ(count_trace("DrawRotaGraph2") + count_trace("DrawExtendGraph") + count_trace("DrawGraph"), 0);
}

TEST_F(QuestionDisplay, ALineWiderThanTheRendererAllowsIsCutAndStretched) {
    start_with();
    int max_w = 0;
    int max_h = 0;
    GetMaxTextureSize(&max_w, &max_h);
    // The widest of a few glyphs, repeated up to the length of a question line.
    char16_t widest = u'W';
    // Picking the widest of these glyphs makes 1070 copies of it surely wider than the renderer's
    // largest texture, which the assert below checks.
    for (char16_t c : {u'M', u'@', u'\u2014', u'\u6F22'})
        if (text_width(std::u16string(1, c), 3) > text_width(std::u16string(1, widest), 3)) widest = c;
    const std::u16string line(1070, widest);
    ASSERT_GT(text_width(line, 3), max_w);
    show_text(0, line, u"");
    const std::vector<std::string> canvas = only(trace_matching("MakeScreen"));
    // The canvas is clamped to the largest texture width yet still made, and is then stretched
    // into the same 750-pixel area as any over-wide line.
    EXPECT_EQ(canvas[2], std::to_string(max_w));
    EXPECT_NE(canvas[5], "-1");
    EXPECT_EQ(count_trace("DrawExtendGraph", {"105\t270\t855\t334\t" + canvas[5]}), 8);
}

TEST_F(QuestionDisplay, QuestionAndChoiceTextsAreNeverFormats) {
    start_with();
    // Format specifiers must reach the trace unchanged, proving the text is drawn as a plain
    // string.
    const std::u16string tricky = u"100%s %d %n %%";
    show_text(0, tricky, u"");
    EXPECT_EQ(count_trace("DrawStringToHandle", {"100%s %d %n %%", "255,255,255"}), 1);
    EXPECT_EQ(count_trace("DrawFormatStringToHandle"), 0);
    for (auto& choice : question_bank::state.choices) choice.set(tricky.c_str());
    // With the panel already slid to 100, a single frame draws all four choices.
    quiz::state.panel_slide = 100;
    kit::clear_trace();
    quiz::draw_choices(1);
    EXPECT_EQ(count_trace("DrawStringToHandle", {"100%s %d %n %%"}), 4);
    EXPECT_EQ(count_trace("DrawFormatStringToHandle"), 0);
}

TEST_F(QuestionDisplay, PanelWidthAndChoiceFaces) {
    start_with();
    // The trace labels of the two faces the panel draws choices in; a case's face is compared by
    // its label.
    const std::string small_face = font_label(19);
    const std::string large_face = font_label(22);
    const std::u16string short_choice = u"neko";
    std::u16string medium_choice;  // 322..404 pixels: the small face, no extra width
    while (text_width(medium_choice, 0) < 340) medium_choice += u"m";
    std::u16string long_choice;    // 405 or more: the panel grows
    while (text_width(long_choice, 0) < 450) long_choice += u"m";
    std::u16string very_long(90, u'm');
    // A long choice widens the panel to its width plus 83: 450 pixels gives 533, so panel_extra
    // 45.
    const int long_w = text_width(long_choice, 0);
    ASSERT_LT(text_width(medium_choice, 0), 405);
    ASSERT_GT(text_width(very_long, 0) + 83, 720);
    // Past the widest panel's 637 pixels a choice is cut and ends in an ellipsis.
    std::u16string very_long_drawn = very_long;
    while (text_width(very_long_drawn + u"\u2026", 0) > 637) very_long_drawn.pop_back();
    very_long_drawn += u"\u2026";
    const struct {
        const char* name;
        std::u16string choice;
        int panel_width;
        const std::string* face;
        std::u16string drawn;
    } cases[] = {
        {"short", short_choice, 488, &large_face, short_choice},
        {"medium", medium_choice, 488, &small_face, medium_choice},
        {"long", long_choice, long_w + 83, &small_face, long_choice},
        {"very long", very_long, 720, &small_face, very_long_drawn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        question_bank::State& b = question_bank::state;
        b.choices[0].set(u"inu");
        b.choices[1].set(u"tori");
        b.choices[2].set(c.choice.c_str());
        b.choices[3].set(u"uma");
        // Each case slides in from zero, so the frame counts below start the same way.
        quiz::state.panel_slide = 0;
        kit::clear_trace();
        for (int i = 0; i < 12; ++i) quiz::draw_choices(1);
        EXPECT_EQ(quiz::state.panel_width, c.panel_width);
        EXPECT_EQ(quiz::state.panel_extra, c.panel_width - 488);
        // Choice 3 at x 61, y 113 (2 higher in the large face).
        const std::string y = *c.face == large_face ? "111" : "113";
        EXPECT_EQ(count_trace("DrawStringToHandle", {"61\t" + y + "\t" + kit::to_utf8(c.drawn) + "\t255,255,255\t" + *c.face}),
                  1);
        EXPECT_EQ(count_trace("DrawStringToHandle", {"61\t27\tinu"}), 1);
        // Slides in 100 pixels a frame, shown from 300, resting at its width (extra_h 60).
        EXPECT_EQ(count_trace("DrawGraph", {"675\t414"}), 1);
        // Twelve frames sliding 100 a frame: width 488 is reached on frame 5, leaving 8 frames at
        // x 487; width 720 is reached on frame 8, leaving 5 frames at x 255, which is 13 - (w +
        // 99) / 100.
        EXPECT_EQ(count_trace("DrawGraph", {std::to_string(975 - c.panel_width) + "\t414"}), 13 - (c.panel_width + 99) / 100);
    }
    // The regions of the rows move left with the panel.
    EXPECT_EQ(quiz::state.panel_extra, 232);
    // And slides out again, 100 pixels a frame.
    kit::clear_trace();
    // From 720 the slide falls to 620, 520, 420 and 320, which are drawn, then 220, 120, 20 and 0,
    // which are below 300 and not drawn.
    for (int i = 0; i < 8; ++i) quiz::draw_choices(0);
    EXPECT_EQ(quiz::state.panel_slide, 0);
    EXPECT_EQ(count_trace("DrawGraph"), 4);
}

}  // namespace
