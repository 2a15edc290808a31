// Laying a question text out in one or two display lines.
#include <algorithm>
#include <string_view>

#include "kit/encoding.h"
#include "question_bank/bounded_text.h"
#include "question_bank/question_bank.h"

namespace question_bank {

using namespace question_bank;

namespace {

// split_at_slash stops copying a line at this many units.
constexpr size_t slash_line_units = 270;

}  // namespace

void split_even(int line_length) {
    State& s = state;
    const char16_t* text = s.question_text;
    const size_t length = s.question_text.size();
    size_t a = line_length < 0 ? 0 : static_cast<size_t>(line_length);
    if (a > length) a = length;
    // The break moves one unit on rather than part a surrogate pair.
    if (a > 0 && a < length && kit::encoding::is_high_surrogate(text[a - 1])) ++a;
    copy_units(s.question_line1.text, long_text_size, text, a);
    s.question_line2.set(text + a);
}

void split_at_slash() {
    State& s = state;
    const std::u16string_view text(s.question_text.c_str());
    const size_t first = text.find(u'/');
    const std::u16string_view head = text.substr(0, first);
    copy_units(s.question_line1.text, long_text_size, head.data(), std::min(head.size(), slash_line_units));
    s.question_line2.clear();
    if (first == std::u16string_view::npos) return;
    const std::u16string_view rest = text.substr(first + 1);
    const std::u16string_view middle = rest.substr(0, rest.find(u'/'));
    copy_units(s.question_line2.text, long_text_size, middle.data(), std::min(middle.size(), slash_line_units));
}

}  // namespace question_bank
