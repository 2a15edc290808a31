// Laying a question text out in one or two display lines.
#include <algorithm>
#include <string_view>

#include "core/assets.h"
#include "core/value_helpers.h"
#include "kit/encoding.h"
#include "question_bank/text_buffers.h"
#include "question_bank/question_bank.h"

namespace question_bank {

using namespace question_bank;

namespace {

// split_at_slash stops copying a line at this many units.
constexpr size_t slash_line_units = 270;

// A question up to this wide stays on one line.
constexpr int one_line_px = 700;

// A break may move this fraction of the line length to reach a space.
constexpr size_t word_break_reach_divisor = 3;

constexpr size_t no_space = std::u16string_view::npos;

// The space nearest to a break before unit `at`, at most `reach` units away.
size_t space_near(std::u16string_view text, size_t at, size_t reach) {
    for (size_t d = 0; d <= reach; ++d) {
        if (at >= d + 1 && text[at - d - 1] == u' ') return at - d - 1;
        if (at + d < text.size() && text[at + d] == u' ') return at + d;
    }
    return no_space;
}

}  // namespace

void split_even(int line_length) {
    State& s = state;
    const char16_t* text = s.question_text;
    const size_t length = s.question_text.size();
    size_t a = line_length < 0 ? 0 : static_cast<size_t>(line_length);
    if (a > length) a = length;
    // The break moves one unit on rather than part a surrogate pair.
    if (a > 0 && a < length && kit::encoding::is_high_surrogate(text[a - 1])) ++a;
    size_t second = a;
    // A plain text breaks between words when a space lies near the middle;
    // the spaces at the break show on neither line. A file name keeps its
    // exact split, since its two lines are joined again to find the file.
    if (a < length && question_media_kind(text) == 0) {
        const std::u16string_view view(text, length);
        const size_t space = space_near(view, a, a / word_break_reach_divisor);
        if (space != no_space) {
            size_t end = space;
            while (end > 0 && view[end - 1] == u' ') --end;
            size_t start = space;
            while (start < length && view[start] == u' ') ++start;
            if (end > 0 && start < length) {
                a = end;
                second = start;
            }
        }
    }
    copy_units(s.question_line1.text, long_text_size, text, a);
    s.question_line2.set(text + second);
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

void lay_out_question() {
    State& s = state;
    const char16_t* text = s.question_text;
    s.question_width = s.measure_text(text, -1, core::assets.plain_font[3]);
    const int length = static_cast<int>(s.question_text.size());
    if (!contains(text, u"/") || s.media_kind >= 1)
        split_even(s.question_width <= one_line_px ? length + 2 : (length + 1) / 2);
    else
        split_at_slash();
}

}  // namespace question_bank
