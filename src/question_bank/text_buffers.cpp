/*
 * Bounded UTF-16 text helpers for fixed buffers: joining path pieces, copying a prefix without
 * splitting a surrogate pair, and cutting text at a substring.
 */
#include "question_bank/text_buffers.h"

#include "kit/encoding.h"
#include "kit/text16.h"

namespace question_bank {

// The join is all or nothing: when the pieces and terminator exceed cap, it returns false and dst
// is left unwritten.
bool join_path(char16_t* dst, size_t cap, const char16_t* a, const char16_t* sep,
               const char16_t* b) {
    const size_t la = kit::length16(a), ls = kit::length16(sep), lb = kit::length16(b);
    if (la + ls + lb + 1 > cap) return false;
    std::u16string_view(a).copy(dst, la);
    std::u16string_view(sep).copy(dst + la, ls);
    std::u16string_view(b).copy(dst + la + ls, lb);
    dst[la + ls + lb] = 0;
    return true;
}

// Copies at most the smaller of count and cap - 1 units, stopping at a terminator, and returns the
// units kept.
size_t copy_units(char16_t* dst, size_t cap, const char16_t* src, size_t count) {
    if (cap == 0) return 0;
    size_t n = 0;
    const size_t limit = count < cap - 1 ? count : cap - 1;
    while (n < limit && src[n] != 0) ++n;
    // A high surrogate whose partner did not fit stays out.
    if (n > 0 && src[n] != 0 && kit::encoding::is_high_surrogate(src[n - 1])) --n;
    std::u16string_view(src, n).copy(dst, n);
    dst[n] = 0;
    return n;
}

void cut_at(char16_t* text, std::u16string_view needle) {
    const size_t at = std::u16string_view(text).find(needle);
    if (at != std::u16string_view::npos) text[at] = 0;
}

}  // namespace question_bank
