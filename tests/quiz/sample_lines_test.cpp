// The shipped sample questions read as written: every line of every sample
// file (answers too, since a set played backwards asks its answers), laid
// out as the question screen shows it, joins back to its line in the file.
// A "/" breaks the line, so a fraction written with one would be torn in two.
#include <cctype>
#include <filesystem>
#include <string>

#include "question_bank/question_bank_state.h"
#include "core/codes.h"
#include "kit/text16.h"
#include "question_bank/question_bank.h"
#include "quiz_test_support.h"

namespace {

namespace fs = std::filesystem;

std::string utf8(const char16_t* text) { return kit::to_utf8(text); }

// The shown lines as the learner reads them: where the file breaks the line
// with "/" the lines join with it, an even break joins with a space.
std::string joined(const std::string& file_line) {
    const question_bank::State& b = question_bank::state;
    const std::string one = utf8(b.question_line1);
    if (b.question_line2.empty()) return one;
    return one + (file_line.find('/') != std::string::npos ? "/" : " ") + utf8(b.question_line2);
}

bool slash_inside_number(const std::string& line) {
    for (size_t k = 1; k + 1 < line.size(); ++k)
        if (line[k] == '/' && std::isdigit(static_cast<unsigned char>(line[k - 1])) &&
            std::isdigit(static_cast<unsigned char>(line[k + 1])))
            return true;
    return false;
}

class SampleLines : public QuizTest {};

TEST_F(SampleLines, EverySampleLineReadsAsWritten) {
    fs::remove_all(folder.path() / "questions");
    fs::copy(fs::path(REELWISE_SOURCE_DIR) / "content" / "questions", folder.path() / "questions");
    folder.write("system/sys.txt", sys_txt());
    write_quiz_assets();
    start();
    question_bank::State& b = question_bank::state;
    ASSERT_GT(b.bank.set_count, 0);
    int lines = 0;
    for (int set = 1; set <= b.bank.set_count; ++set) {
        const question_bank::QuestionSet& s = b.bank.set(set);
        for (int row = 0; row < s.question_count; ++row) {
            for (const char16_t* text : {s.rows[row].question.c_str(), s.rows[row].answer.c_str()}) {
                const std::string line = utf8(text);
                b.question_text.set(text);
                b.media_kind = media_kind::none;
                question_bank::lay_out_question();
                EXPECT_EQ(joined(line), line) << utf8(b.listed_names[set - 1]) << " row " << row;
                EXPECT_FALSE(slash_inside_number(line))
                    << utf8(b.listed_names[set - 1]) << ": \"" << line << "\" would break inside a number";
                ++lines;
            }
        }
    }
    EXPECT_GT(lines, 100);
}

}  // namespace
