// Fuzzes the flashcard-package reader: the zip, the zstd stream, the SQLite
// collection opened defensively, the notes' HTML and clozes.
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
    const int count = question_bank::parse_package_set(data, size, u"fuzz.apkg", set);
    if (count < 0 || count > question_bank::max_text_pairs) __builtin_trap();
    for (int i = 0; i < count; ++i) {
        if (set.rows[i].question.size() >= question_bank::row_text_size) __builtin_trap();
        if (set.rows[i].answer.size() >= question_bank::row_text_size) __builtin_trap();
    }
    return 0;
}
