/*
 * Standalone helpers for int arrays and UTF-16 text: counting, summing, kit formatting,
 * classifying paths by substring and ordering strings.
 */
#include "core/value_helpers.h"

#include <cstdarg>
#include <string_view>

#include "kit/text16.h"

int count_not_one(const int* values, int first, int last) {
    int n = 0;
    for (int i = first; i <= last; ++i)
        if (values[i] != 1) ++n;
    return n;
}

int sum_ints(const int* values, int n) {
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += values[i];
    return sum;
}

int format_text_args(char16_t* buffer, size_t cap, const char16_t* format, ...) {
    // Returns -1 for a null buffer, zero capacity or null format before va_start runs. Otherwise
    // it returns the count from kit::vformat16, narrowed to int.
    if (!buffer || cap == 0 || !format) return -1;
    va_list args;
    va_start(args, format);
    const size_t n = kit::vformat16(buffer, cap, format, args);
    va_end(args);
    return static_cast<int>(n);
}

int file_kind(const char16_t* path) {
    // A null path counts as empty and gives 0.
    const std::u16string_view p = path ? path : u"";
    if (p.find(u".png") != p.npos) return 1;
    if (p.find(u".bmp") != p.npos || p.find(u".jpg") != p.npos) return 2;
    if (p.find(u".wav") != p.npos) return 3;
    return 0;
}

int compare_text(const char16_t* a, const char16_t* b) {
    // char16_t is unsigned, so the units compare as unsigned 16-bit values.
    for (;; ++a, ++b) {
        // This runs before the terminator test, so a prefix sorts first: "ab" against "abc" meets
        // 0 < 'c' and gives -1.
        if (*a != *b) return *a < *b ? -1 : 1;
        if (*a == 0) return 0;
    }
}
