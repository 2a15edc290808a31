#include "question_bank/row_texts.h"

#include <algorithm>

#include "kit/text16.h"

namespace question_bank {

namespace {

// Large enough that a block holds many rows, small enough that a small bank
// stays small; a text never spans two blocks.
constexpr size_t block_units = 16 * 1024;

}  // namespace

size_t RowText::size() const { return kit::length16(text); }

const char16_t* RowTextStore::keep(const char16_t* text, size_t length) {
    if (blocks_.empty() || used_ + length + 1 > block_units) {
        blocks_.push_back(std::make_unique<char16_t[]>(block_units));
        used_ = 0;
    }
    char16_t* kept = blocks_.back().get() + used_;
    std::copy_n(text, length, kept);
    kept[length] = 0;
    used_ += length + 1;
    return kept;
}

size_t RowTextStore::units_held() const { return blocks_.size() * block_units; }

}  // namespace question_bank
