// The question's canvas holds every pixel of its lines: descenders (g j p
// q y), accents (Å É) and Japanese on the second line ink as many rows as
// the same text drawn straight onto the screen, in every text style.
#include <algorithm>
#include <ostream>

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "core/assets.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/codes.h"
#include "quiz/question_screen.h"
#include "quiz_test_support.h"
#include "support/screen_pixels.h"

namespace {

constexpr int grey = 128;
constexpr int probe_h = 200;

// The rows [first, last] of a region that differ from the grey it was filled with.
struct InkRows {
    int first = -1;
    int last = -1;
};

InkRows ink_rows(const Pixels& p) {
    InkRows rows;
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            const uint32_t c = p.at(x, y);
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            if (std::abs(r - grey) + std::abs(g - grey) + std::abs(b - grey) < 24) continue;
            if (rows.first < 0) rows.first = y;
            rows.last = y;
            break;
        }
    }
    return rows;
}

void fill_grey(int w, int h) {
    SetDrawScreen(DX_SCREEN_BACK);
    DrawBox(0, 0, w, h, GetColor(grey, grey, grey), TRUE);
}

struct StyleCase {
    int style;
    int face;     // the face the style draws two lines in
    int line1_y;  // where the lines stand in the canvas
    int line2_y;
};

void PrintTo(const StyleCase& c, std::ostream* os) { *os << "style " << c.style; }

class QuestionCanvas : public QuizTest, public ::testing::WithParamInterface<StyleCase> {
protected:
    void SetUp() override {
        folder.write("system/sys.txt", sys_txt(7, 0));
        folder.write("questions/q.txt", sample_questions);
        write_quiz_assets();
        start_headless_kit();
        kit::RunOptions o = kit::run_options();
        o.rasterise = true;
        kit::configure(o);
        start_game_headless();
    }
};

TEST_P(QuestionCanvas, SecondLineKeepsItsDescendersAndAccents) {
    const StyleCase& c = GetParam();
    quiz::state.text_style = c.style;
    remake_answer_fonts(quiz::state.text_style);
    const char16_t* line = u"Hgjpqy ÅÉ 日本語";
    question_bank::state.media_kind = media_kind::none;
    question_bank::state.question_line1.set(line);
    question_bank::state.question_line2.set(line);
    quiz::render_question_text();
    ASSERT_NE(quiz::state.text_image, -1);
    int w = 0;
    int h = 0;
    GetGraphSize(quiz::state.text_image, &w, &h);

    // The line drawn straight onto the screen, far from any edge.
    fill_grey(w + 40, probe_h);
    const int free_y = 60;
    draw_shadowed_text(20, free_y, line, c.face);
    const InkRows free_ink = ink_rows(read_back(0, 0, w + 40, probe_h));
    ASSERT_GT(free_ink.last, free_ink.first);

    fill_grey(w + 40, probe_h);
    DrawGraph(20, 20, quiz::state.text_image, TRUE);
    const InkRows canvas_ink = ink_rows(read_back(0, 0, w + 40, probe_h));
    EXPECT_EQ(canvas_ink.last - 20 - c.line2_y, free_ink.last - free_y)
        << "the second line's descenders reach as low as the free line's";
    // The letters stand whole; at most the top row of their dark edge meets
    // the canvas's top.
    EXPECT_LE(canvas_ink.first - 20 - c.line1_y, free_ink.first - free_y + 1) << "the first line's accents are whole";
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, QuestionCanvas,
                         ::testing::Values(StyleCase{0, 3, 0, 35}, StyleCase{1, 5, 3, 38},
                                           StyleCase{2, 5, 6, 41}, StyleCase{3, 5, 0, 35}));

}  // namespace

namespace {

// White question text keeps a dark edge on every side, so that it reads on
// a cream reel tile, the sky and a white picture alike: scanning each row
// from either side, the first pixel that leaves the background is dark.
class QuestionTextEdge : public QuestionCanvas {};

TEST_P(QuestionTextEdge, EveryStrokeIsEdgedInDark) {
    const StyleCase& c = GetParam();
    quiz::state.text_style = c.style;
    remake_answer_fonts(quiz::state.text_style);
    const struct {
        const char* name;
        int r, g, b;
    } backgrounds[] = {{"cream tile", 255, 246, 222}, {"sky", 150, 205, 245}, {"white picture", 255, 255, 255}};
    constexpr int w = 420;
    constexpr int h = 80;
    for (const auto& bg : backgrounds) {
        SetDrawScreen(DX_SCREEN_BACK);
        DrawBox(0, 0, w, h, GetColor(bg.r, bg.g, bg.b), TRUE);
        draw_shadowed_text(20, 20, u"Hgjpqy ÅÉ 日本 water", c.face);
        const Pixels p = read_back(0, 0, w, h);
        auto on_background = [&](uint32_t px) {
            const int r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
            return std::abs(r - bg.r) + std::abs(g - bg.g) + std::abs(b - bg.b) < 30;
        };
        auto luma = [](uint32_t px) { return static_cast<int>((((px >> 16) & 0xFF) * 3 + ((px >> 8) & 0xFF) * 6 + (px & 0xFF)) / 10); };
        // The outer silhouette, seen from the left, right, top and bottom:
        // where each row or column first meets ink, it meets the dark edge.
        int entries = 0;
        int bare = 0;
        auto look = [&](int lines, int length, auto at) {
            for (int i = 0; i < lines; ++i) {
                for (int dir : {1, -1}) {
                    for (int k = 0; k < length; ++k) {
                        const int j = dir > 0 ? k : length - 1 - k;
                        if (on_background(at(i, j))) continue;
                        ++entries;
                        int darkest = 255;
                        for (int d = 0; d < 3; ++d) darkest = std::min(darkest, luma(at(i, std::clamp(j + d * dir, 0, length - 1))));
                        if (darkest > 128) ++bare;
                        break;
                    }
                }
            }
        };
        look(p.h, p.w, [&p](int y, int x) { return p.at(x, y); });
        look(p.w, p.h, [&p](int x, int y) { return p.at(x, y); });
        EXPECT_GT(entries, 40) << bg.name;
        // A few anti-aliased corners stay pale; without the edge the top and
        // left of every letter (a third and more of the silhouette) are bare.
        EXPECT_LE(bare * 20, entries) << bg.name << ": white meets the background without a dark edge";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, QuestionTextEdge,
                         ::testing::Values(StyleCase{0, 3, 0, 35}, StyleCase{1, 5, 3, 38}, StyleCase{2, 5, 6, 41},
                                           StyleCase{3, 5, 0, 35}));

}  // namespace
