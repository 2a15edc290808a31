// File names as the game sees them: UTF-16, compared without regard to case.
#include <algorithm>

#include "platform/platform_internal.h"

namespace platform {

char16_t fold_case(char16_t c) {
    if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 0x20) : c;
    // Latin-1: à..þ (without ÷) pair with À..Þ; ÿ with Ÿ.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
    if (c == 0xFF) return 0x178;
    // Latin Extended-A alternates upper/lower: even/odd in two runs, odd/even in two.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return static_cast<char16_t>(c & ~1u);
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c % 2 == 0) ? static_cast<char16_t>(c - 1) : c;
    // Greek: α..ω pair with Α..Ω, final sigma with Σ.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3C9) return static_cast<char16_t>(c - 0x20);
    // Cyrillic: а..я pair with А..Я, ѐ..џ with Ѐ..Џ.
    if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 0x20);
    if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 0x50);
    // Full-width ａ..ｚ pair with Ａ..Ｚ.
    if (c >= 0xFF41 && c <= 0xFF5A) return static_cast<char16_t>(c - 0x20);
    return c;
}

bool name_before(std::u16string_view a, std::u16string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const char16_t fa = fold_case(a[i]);
        const char16_t fb = fold_case(b[i]);
        if (fa != fb) return fa < fb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

bool ends_with_folded(std::u16string_view name, std::u16string_view suffix) {
    if (suffix.size() > name.size()) return false;
    const std::u16string_view tail = name.substr(name.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(),
                      [](char16_t a, char16_t b) { return fold_case(a) == fold_case(b); });
}

}  // namespace platform
