// The questions and answers of the bank's rows. A file of a few hundred short
// pairs needs a few kilobytes, while a row able to hold the longest texts
// needs over a kilobyte: so the rows only point at their texts, which are kept
// one after another in blocks that never move. A row's text is still cut to
// row_text_size - 1 units, and reads as a terminated string.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace question_bank {

constexpr int row_text_size = 270;     // a question or answer, with terminator

// A row's question or answer, read in place; written through set_row_text.
struct RowText {
    const char16_t* text = u"";

    const char16_t* c_str() const { return text; }
    size_t size() const;
    bool empty() const { return text[0] == 0; }
    operator const char16_t*() const { return text; }
};

// The blocks behind the rows' texts; they grow while the bank is loaded.
class RowTextStore {
public:
    // A terminated copy of the first `length` units of `text`.
    const char16_t* keep(const char16_t* text, size_t length);
    size_t units_held() const;         // the blocks' size, in units

private:
    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    size_t used_ = 0;                  // units used in the last block
};

}  // namespace question_bank
