// A learner's own question file with long texts: a long question breaks
// between two words (text without spaces, and file names, break where they
// always did), and an answer too long for the widest panel ends in an
// ellipsis inside the panel instead of running off the screen.
#include <ostream>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/text16.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/codes.h"
#include "quiz_test_support.h"
#include "core/assets.h"

namespace {

std::string utf8(const char16_t* text) { return kit::to_utf8(text); }

// Four questions with the same text, so whichever is asked shows it.
std::string file_asking(const std::string& question) {
    std::string file;
    for (const char* answer : {"inu", "neko", "tori", "uma"}) file += question + "\n" + answer + "\n";
    return file;
}

class LongTexts : public QuizTest {
protected:
    void start_with(const std::string& questions) {
        folder.write("system/sys.txt", sys_txt(7, 0));
        folder.write("questions/long.txt", questions);
        write_quiz_assets();
        start();
        to_question();
    }
    // The texts drawn in white in the question's canvas or the answer panel.
    static std::vector<std::string> white_texts() {
        std::vector<std::string> texts;
        for (const std::string& line : trace_matching("DrawStringToHandle", {"255,255,255"})) {
            const std::vector<std::string> f = fields_of(line);
            if (f.size() > 4) texts.push_back(f[4]);
        }
        return texts;
    }
    static int count_of(const std::vector<std::string>& texts, const std::string& text) {
        int n = 0;
        for (const std::string& t : texts) n += t == text;
        return n;
    }
};

struct BreakCase {
    const char* name;
    const char* question;
    const char* line1;
    const char* line2;
};

void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class QuestionBreaks : public LongTexts, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(QuestionBreaks, OnTheScreen) {
    const BreakCase& c = GetParam();
    start_with(file_asking(c.question));
    const question_bank::State& b = question_bank::state;
    EXPECT_EQ(utf8(b.question_line1), c.line1);
    EXPECT_EQ(utf8(b.question_line2), c.line2);
    // Both lines are what the learner sees.
    if (b.media_kind == media_kind::none) {
        const std::vector<std::string> drawn = white_texts();
        EXPECT_EQ(count_of(drawn, c.line1), 1);
        EXPECT_EQ(count_of(drawn, c.line2), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    LongQuestions, QuestionBreaks,
    ::testing::Values(
        // The even split would fall inside "through": the break moves back to the space.
        BreakCase{"english", "Which of the following rivers flows through the most countries of Europe?",
                  "Which of the following rivers flows", "through the most countries of Europe?"},
        // Several spaces between the words show on neither line.
        BreakCase{"spaces", "Which of the following rivers flows   through the most countries of Europe?",
                  "Which of the following rivers flows", "through the most countries of Europe?"},
        // No space near the middle: the split stays where the halves meet.
        BreakCase{"no space near the middle", "A xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx B",
                  "A xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx B"},
        // Japanese without spaces keeps the even split.
        BreakCase{"japanese", "日本で一番高い山は富士山ですが二番目に高い山はどこにあるでしょうかその山の名前を答えなさい",
                  "日本で一番高い山は富士山ですが二番目に高い山は", "どこにあるでしょうかその山の名前を答えなさい"},
        // A picture that cannot load is shown by its name; the name keeps its
        // exact split, since its two lines are joined again to find the file.
        BreakCase{"file name", "pictures of the rivers that flow through the most countries of Europe.png",
                  "pictures of the rivers that flow thro", "ugh the most countries of Europe.png"}),
    [](const ::testing::TestParamInfo<BreakCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(LongTexts, AnAnswerTooLongForThePanelEndsInAnEllipsis) {
    const std::string long_english =
        "The river that flows through ten countries, from the Black Forest in Germany to the Black Sea";
    const std::string long_japanese =
        "ドイツの黒い森から黒海まで十か国を流れる川で、ウィーンやブダペストやベオグラードを通るドナウ川です";
    start_with("Which river flows through ten countries?\n" + long_english +
               "\nWhich river runs through Vienna?\n" + long_japanese +
               "\nWhat is a dog?\ninu\nWhat is a bird?\ntori\n");
    const question_bank::State& b = question_bank::state;
    const int small_face = core::assets.text_font[0];
    const auto width = [&](const std::string& text) {
        return GetDrawStringWidthToHandle(kit::from_utf8(text).c_str(), -1, small_face);
    };
    ASSERT_GT(width(long_english), 637);
    ASSERT_GT(width(long_japanese), 637);
    const std::vector<std::string> drawn = white_texts();
    const std::string ellipsis = "\u2026";
    int cut = 0;
    for (const auto& choice : b.choices) {
        const std::string full = utf8(choice);
        SCOPED_TRACE(full);
        if (width(full) <= 637) {
            EXPECT_EQ(count_of(drawn, full), 1);
            continue;
        }
        ++cut;
        EXPECT_EQ(count_of(drawn, full), 0);
        // The longest head that fits the widest panel with its ellipsis.
        std::string head;
        for (std::u16string units = kit::from_utf8(full); !units.empty(); units.pop_back()) {
            if (width(kit::to_utf8(units.c_str()) + ellipsis) <= 637) {
                head = kit::to_utf8(units.c_str());
                break;
            }
        }
        while (!head.empty() && head.back() == ' ') head.pop_back();
        ASSERT_FALSE(head.empty());
        EXPECT_EQ(count_of(drawn, head + ellipsis), 1);
    }
    // Both long answers are among the choices of any of the four questions.
    EXPECT_EQ(cut, 2);
    EXPECT_EQ(quiz::state.panel_width, 720);
}

}  // namespace
