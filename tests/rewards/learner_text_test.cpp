// Questions and answers are the learner's own text: a "%" in them is drawn
// as written, never taken as a format.
#include <string>

#include "question_bank/question_bank_state.h"
#include "kit/kit_run.h"
#include "rewards_support.h"

namespace {

// Each fixture here starts through its own test body, so SetUp stays the inherited empty one.
class LearnerText : public Rewards {};

TEST_F(LearnerText, QuestionsAndAnswersWithPercentSignsAreDrawnAsWritten) {
    // Every line mixes printf conversions, %n among them, into question or answer text, so any use
    // of it as a format string would show in the trace.
    folder.write("questions/set01.txt", "%s%n 1\n%d%s a\n%n%n 2\n%x%p b\n100% 3\n%%s c\n%s%s 4\n%n d\n");
    start(0);
    start_game_by_key();
    std::string question;
    // Narrows the UTF-16 line one unit at a time, which reproduces the traced text only for ASCII
    // like this file.
    for (const char16_t* c = question_bank::state.question_line1.c_str(); *c; ++c)
        question += static_cast<char>(*c);
    ASSERT_NE(question.find('%'), std::string::npos) << question;
    EXPECT_GE(count_trace("DrawStringToHandle", {question}), 1) << question;
    const char* answers[] = {"%d%s a", "%x%p b", "%%s c", "%n d"};
    for (const char* a : answers) EXPECT_GE(count_trace("DrawStringToHandle", {a}), 1) << a;
    int formats_with_percent = 0;
    // Counts format calls whose text after the last tab holds a % sign; the learner's text must
    // never reach one.
    for (const std::string& line : trace_matching("DrawFormatStringToHandle", {}))
        if (line.rfind('\t') != std::string::npos && line.find('%', line.rfind('\t')) != std::string::npos)
            ++formats_with_percent;
    EXPECT_EQ(formats_with_percent, 0);
}

}  // namespace
