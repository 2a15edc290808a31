// Fuzzes the CSV and tab-separated reader: encodings, quoting, settings and
// header lines, HTML cells, and the limits of a set.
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
    // The first byte chooses the separator a file name would give.
    const bool tab = size > 0 && (data[0] & 1);
    const int count = question_bank::parse_csv_set(data, size, false, tab, u"fuzz.csv", set);
    if (count < 0 || count > question_bank::max_text_pairs) __builtin_trap();
    for (int i = 0; i < count; ++i) {
        if (set.rows[i].question.size() >= question_bank::row_text_size) __builtin_trap();
        if (set.rows[i].answer.size() >= question_bank::row_text_size) __builtin_trap();
    }
    return 0;
}
