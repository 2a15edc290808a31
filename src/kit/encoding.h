// Text encodings at the edges of the program: UTF-8 (file names, question
// files, SDL_ttf), UTF-16 with its surrogate pairs (the program's own text)
// and CP932 (legacy question files). Every reader and the formatter decode
// through here; decoding never writes past a buffer's capacity and never
// cuts a character in two.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kit::encoding {

constexpr char16_t replacement = 0xFFFD;

constexpr bool is_high_surrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool is_low_surrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
constexpr bool is_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
constexpr bool is_utf8_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }
constexpr bool is_cp932_lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The code point at text[k], moving k past it; half a pair is U+FFFD.
constexpr char32_t next_code_point(const char16_t* text, size_t n, size_t& k) {
    const char16_t u = text[k++];
    if (is_high_surrogate(u) && k < n && is_low_surrogate(text[k]))
        return 0x10000 + ((u - 0xD800) << 10) + (text[k++] - 0xDC00);
    if (is_high_surrogate(u) || is_low_surrogate(u)) return replacement;
    return u;
}

// Results of next_utf8 besides a code point.
constexpr long utf8_invalid = -1;  // i moved past the longest valid prefix (at least one byte)
constexpr long utf8_cut = -2;      // the sequence runs past the end; i unchanged

// The code point of the strict UTF-8 sequence at s[i] (no overlong forms, no
// surrogates, nothing above U+10FFFF), moving i past it.
long next_utf8(const unsigned char* s, size_t n, size_t& i);

// Valid UTF-8 throughout; a sequence cut by the end counts as valid only
// when `cut_end_ok` (the bytes are the start of something longer).
bool valid_utf8(const unsigned char* s, size_t n, bool cut_end_ok);

// Appends one code point as UTF-16 to out[len], keeping room for the
// terminator; false (nothing written) when it does not fit.
bool put_utf16(char32_t c, char16_t* out, size_t cap, size_t& len);

// Decode into out (cap units with the terminator, cap > 0): each invalid or
// cut sequence becomes U+FFFD; stops at the first character that does not
// fit. Returns the units written.
size_t decode_utf8(const unsigned char* s, size_t n, char16_t* out, size_t cap);
size_t decode_cp932(const unsigned char* s, size_t n, char16_t* out, size_t cap);
// UTF-16 LE bytes; a lone surrogate or a trailing odd byte becomes U+FFFD.
size_t decode_utf16le(const unsigned char* s, size_t n, char16_t* out, size_t cap);

// Appends one code point as UTF-8.
void append_utf8(char32_t c, std::string& out);

}  // namespace kit::encoding
