// Fuzzes the UTF-16 question-file reader: the input, after a byte-order
// mark, is written to a file and read back through the kit's text reader.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/text16.h"
#include "question_bank/question_bank.h"

namespace {

question_bank::QuestionSet set;

const std::string& scratch_path() {
    static const std::string path = [] {
        std::atexit([] { std::remove(scratch_path().c_str()); });
        return "/tmp/question_text16_" + std::to_string(getpid()) + ".txt";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each input starts from an empty bank: the rows' texts would pile up.
    question_bank::reset();
    set = question_bank::QuestionSet{};
    FILE* file = std::fopen(scratch_path().c_str(), "wb");
    if (!file) return 0;
    std::fwrite("\xFF\xFE", 1, 2, file);
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    const std::u16string path = kit::from_utf8(scratch_path());
    const int pairs = question_bank::read_question_file(path.c_str(), set);
    if (pairs < 0 || pairs > question_bank::max_text_pairs || !set.unicode) __builtin_trap();
    for (int i = 0; i <= pairs && i < question_bank::max_rows; ++i) {
        if (set.rows[i].question.size() >= question_bank::row_text_size) __builtin_trap();
        if (set.rows[i].answer.size() >= question_bank::row_text_size) __builtin_trap();
    }
    return 0;
}
