// Fuzzes the 8-bit question-file reader: line splitting at 269 bytes, the
// UTF-8 / CP932 decision and both decoders.
#include <cstddef>
#include <cstdint>

#include "question_bank/question_bank.h"

namespace {

question_bank::QuestionSet set;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each input starts from an empty bank: the rows' texts would pile up.
    question_bank::reset();
    set = question_bank::QuestionSet{};
    set.question_count = question_bank::parse_8bit_pairs(data, size, set);
    if (set.question_count < 0 || set.question_count > question_bank::max_text_pairs) __builtin_trap();
    for (int i = 0; i <= set.question_count && i < question_bank::max_rows; ++i) {
        if (set.rows[i].question.size() >= question_bank::row_text_size) __builtin_trap();
        if (set.rows[i].answer.size() >= question_bank::row_text_size) __builtin_trap();
    }
    return 0;
}
