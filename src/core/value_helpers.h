// Small value helpers shared by the screens.
#pragma once

#include <cstddef>

#include "kit/text16.h"

// How many of values[first..last] (inclusive) are not 1; 0 when last < first.
int count_not_one(const int* values, int first, int last);
// values[0] + ... + values[n - 1]; 0 when n <= 0.
int sum_ints(const int* values, int n);
// printf-style formatting over UTF-16 into a buffer of `cap` units (cut at
// its end); returns the number of units written, -1 without a buffer.
int format_text_args(char16_t* buffer, size_t cap, const char16_t* format, ...);
template <class... Args>
int format_text(char16_t* buffer, size_t cap, const char16_t* format, Args... args) {
    kit::check_printf_arguments<Args...>();
    return format_text_args(buffer, cap, format, args...);
}
// 1 when the path contains ".png", else 2 for ".bmp" or ".jpg", else 3 for
// ".wav", else 0: case-sensitive substring tests anywhere in the path.
int file_kind(const char16_t* path);
// -1, 0 or 1: code unit by code unit as unsigned 16-bit values.
int compare_text(const char16_t* a, const char16_t* b);
