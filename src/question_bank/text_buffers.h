// Joining, copying, cutting and searching UTF-16 text in fixed-size buffers
// (paths, file and folder names, question lines). Every result stays inside
// its destination and never ends in half a surrogate pair.
#pragma once

#include <cstddef>
#include <string_view>

namespace question_bank {

// dst = a + sep + b when it fits in cap units with its terminator; otherwise
// dst is left as it was and the result is false (the entry is unreadable).
bool join_path(char16_t* dst, size_t cap, const char16_t* a, const char16_t* sep,
               const char16_t* b);

// Copies at most `count` units of src (and at most cap - 1), never the first
// half of a pair alone. Returns the units copied.
size_t copy_units(char16_t* dst, size_t cap, const char16_t* src, size_t count);

// Ends text at the first occurrence of needle (case-sensitive).
void cut_at(char16_t* text, std::u16string_view needle);

inline bool contains(const char16_t* text, std::u16string_view needle) {
    return std::u16string_view(text).find(needle) != std::u16string_view::npos;
}

}  // namespace question_bank
