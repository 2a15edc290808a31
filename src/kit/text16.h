// UTF-16 text inside the program: fixed-size buffers that cut, never grow,
// and the conversions used at the kit boundary.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace kit {

// Length in units of a zero-terminated UTF-16 string.
size_t length16(const char16_t* s);

// Copies at most cap - 1 units and terminates; never splits a surrogate pair.
// Returns the number of units copied.
size_t copy16(char16_t* dst, size_t cap, const char16_t* src);

// printf-style formatting over UTF-16 into dst (cap units including the
// terminator): %d %i %u %x, %s with a const char16_t* argument, %c, %f with
// optional width and precision (%.1f, %3d, %02d), %%. Output is cut at the
// buffer's end. Returns the number of units written.
size_t vformat16(char16_t* dst, size_t cap, const char16_t* format, va_list args);
size_t format16_args(char16_t* dst, size_t cap, const char16_t* format, ...);

// What a printf-style argument may be: a number or a pointer (the characters
// of a text). A text object passed in place of its characters does not compile.
template <class T>
constexpr bool printf_argument =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T> || std::is_null_pointer_v<T>;

template <class... Args>
constexpr void check_printf_arguments() {
    static_assert((printf_argument<Args> && ...),
                  "printf-style arguments are numbers or character pointers; pass .c_str() of a text");
}

template <class... Args>
size_t format16(char16_t* dst, size_t cap, const char16_t* format, Args... args) {
    check_printf_arguments<Args...>();
    return format16_args(dst, cap, format, args...);
}

std::string to_utf8(std::u16string_view s);      // invalid surrogates become U+FFFD
std::u16string from_utf8(std::string_view s);    // invalid bytes become U+FFFD

}  // namespace kit

// A fixed-capacity UTF-16 string (N units including the terminator).
template <size_t N>
struct FixedText {
    char16_t text[N] = {};

    void clear() { text[0] = 0; }
    void set(const char16_t* s) { kit::copy16(text, N, s ? s : u""); }
    size_t size() const { return kit::length16(text); }
    bool empty() const { return text[0] == 0; }
    const char16_t* c_str() const { return text; }
    operator const char16_t*() const { return text; }
    static constexpr size_t capacity = N;
};
