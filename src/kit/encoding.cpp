/*
 * Converts text between byte encodings and the program's UTF-16. A strict UTF-8 reader, next_utf8,
 * drives both validation and UTF-8 decoding. CP932 goes through one iconv converter per thread,
 * and UTF-16LE bytes are rebuilt into code points with their surrogate pairs. Each decoder leaves
 * room for a terminating zero inside `cap` and stops rather than write half a character.
 * append_utf8 goes the other way, one code point at a time.
 */
#include "kit/encoding.h"

#include <iconv.h>

#include <bit>
#include <cerrno>

namespace kit::encoding {

// The caller must ensure i < n. For example, E2 82 AC gives extra 2 and cp 2, then (2 << 6) | 2 =
// 130, then (130 << 6) | 44 = 0x20AC.
long next_utf8(const unsigned char* s, size_t n, size_t& i) {
    const unsigned char b = s[i];
    if (b < 0x80) {
        ++i;
        return b;
    }
    // Length and the allowed range of the second byte, which rules out
    // overlong forms, surrogates and code points above U+10FFFF.
    int extra = 0;
    long cp = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 are left out because they could only start overlong two-byte forms; F5 and above,
    // and bare continuation bytes, fall to the invalid branch.
    if (b >= 0xC2 && b <= 0xDF) {
        extra = 1, cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        // After E0 the second byte must be at least A0, or the form is overlong; after ED it must
        // be at most 9F, or the result is a surrogate.
        extra = 2, cp = b & 0x0F, lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;
    } else if (b >= 0xF0 && b <= 0xF4) {
        // After F0 the second byte must be at least 90, which rules out overlong forms; after F4
        // it must be at most 8F, which caps the result at U+10FFFF.
        extra = 3, cp = b & 0x07, lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
    } else {
        ++i;
        return utf8_invalid;
    }
    for (int k = 1; k <= extra; ++k) {
        // i is left where it was, so the caller decides whether the cut end is an error or the
        // start of more bytes.
        if (i + k >= n) return utf8_cut;
        const unsigned char t = s[i + k];
        if (t < (k == 1 ? lo : 0x80) || t > (k == 1 ? hi : 0xBF)) {
            i += k;  // the valid prefix becomes one replacement
            return utf8_invalid;
        }
        cp = (cp << 6) | (t & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// Stops at the first invalid or cut sequence; empty input is valid.
bool valid_utf8(const unsigned char* s, size_t n, bool cut_end_ok) {
    for (size_t i = 0; i < n;) {
        const long cp = next_utf8(s, n, i);
        if (cp == utf8_invalid) return false;
        if (cp == utf8_cut) return cut_end_ok;
    }
    return true;
}

// U+1F600 minus 0x10000 is 0xF600, which splits into D800 + 0x3D = D83D and DC00 + 0x200 = DE00.
// The length checks keep one unit free for the terminator.
bool put_utf16(char32_t c, char16_t* out, size_t cap, size_t& len) {
    if (c >= 0x10000) {
        if (len + 2 >= cap) return false;
        c -= 0x10000;
        out[len++] = static_cast<char16_t>(0xD800 + (c >> 10));
        out[len++] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        return true;
    }
    if (len + 1 >= cap) return false;
    out[len++] = static_cast<char16_t>(c);
    return true;
}

size_t decode_utf8(const unsigned char* s, size_t n, char16_t* out, size_t cap) {
    size_t len = 0;
    for (size_t i = 0; i < n;) {
        long cp = next_utf8(s, n, i);
        // A cut sequence takes all the remaining bytes and becomes a single replacement.
        if (cp == utf8_cut) i = n;
        if (cp < 0) cp = replacement;
        // Stopping here, not skipping, means a pair is never split and later text is never shown
        // out of order.
        if (!put_utf16(static_cast<char32_t>(cp), out, cap, len)) break;
    }
    out[len] = 0;
    return len;
}

namespace {

constexpr const char* utf16_native =
    std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// One converter per thread: iconv's state is not shared safely, and the
// kit's loader thread reads text files too.
iconv_t cp932_converter() {
    // Opened once per thread, so a failed open is not retried on that thread.
    thread_local iconv_t converter = iconv_open(utf16_native, "CP932");
    return converter;
}

}  // namespace

size_t decode_cp932(const unsigned char* s, size_t n, char16_t* out, size_t cap) {
    size_t len = 0;
    const iconv_t cd = cp932_converter();
    if (cd == reinterpret_cast<iconv_t>(-1)) {  // no converter: keep ASCII only
        for (size_t i = 0; i < n && len + 1 < cap; ++i) out[len++] = s[i] < 0x80 ? s[i] : replacement;
        out[len] = 0;
        return len;
    }
    // Resets the conversion state so that a previous call cannot affect this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(s));
    size_t in_left = n;
    while (in_left > 0 && len + 1 < cap) {
        // Straight into the caller's buffer, never more than its room.
        char* dst = reinterpret_cast<char*>(out + len);
        // cap - 1 - len keeps the terminator's unit free, and sizeof turns units into the bytes
        // iconv counts.
        size_t dst_left = sizeof(char16_t) * (cap - 1 - len);
        const size_t r = iconv(cd, &in, &in_left, &dst, &dst_left);
        // The units written are read back from how far iconv moved dst.
        len = static_cast<size_t>(reinterpret_cast<char16_t*>(dst) - out);
        // Success, or E2BIG when the caller's buffer is full, ends decoding; only the other errors
        // go on.
        if (r != static_cast<size_t>(-1) || errno == E2BIG) break;
        // EILSEQ, or EINVAL for a lead byte without its trail: one byte becomes U+FFFD.
        if (len + 1 < cap) out[len++] = replacement;
        // Steps past the one offending byte so that conversion resumes right after it.
        ++in;
        --in_left;
    }
    out[len] = 0;
    return len;
}

size_t decode_utf16le(const unsigned char* s, size_t n, char16_t* out, size_t cap) {
    size_t len = 0;
    // An odd final byte counts as one more unit: n = 5 gives 3 units, and unit(2) finds 5 >= n and
    // returns U+FFFD.
    const size_t units = n / 2 + n % 2;
    auto unit = [&](size_t k) -> char16_t {
        if (2 * k + 1 >= n) return replacement;  // a trailing odd byte
        return static_cast<char16_t>(s[2 * k] | s[2 * k + 1] << 8);
    };
    for (size_t k = 0; k < units;) {
        const char16_t u = unit(k++);
        char32_t c = u;
        // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high surrogate
        // without a low one after it stays a single unit and becomes U+FFFD.
        if (is_high_surrogate(u) && k < units && is_low_surrogate(unit(k)))
            c = 0x10000 + ((u - 0xD800) << 10) + (unit(k++) - 0xDC00);
        else if (is_high_surrogate(u) || is_low_surrogate(u))
            c = replacement;
        if (!put_utf16(c, out, cap, len)) break;
    }
    out[len] = 0;
    return len;
}

// U+20AC falls in the three-byte case: E0 | 2, 80 | 2 and 80 | 0x2C give E2 82 AC.
void append_utf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace kit::encoding
