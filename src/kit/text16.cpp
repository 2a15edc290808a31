// UTF-16 helpers: fixed-buffer copying and formatting, and the UTF-8
// conversions used where text leaves the program (file names, SDL_ttf).
#include "kit/text16.h"

#include <cstdio>

#include "kit/encoding.h"

namespace kit {

namespace {

using encoding::is_high_surrogate;
using encoding::is_low_surrogate;

// Appends units to a fixed buffer; everything past its end is dropped.
struct Output {
    char16_t* dst;
    size_t cap;
    size_t len = 0;
    bool cut = false;

    void put(char16_t c) {
        // The `len + 1 < cap` test keeps one slot free for the terminator, so a buffer of 4 units
        // holds at most 3 characters and the fourth put sets `cut`.
        if (len + 1 < cap)
            dst[len++] = c;
        else
            cut = true;
    }
    void repeat(char16_t c, int n) {
        for (int k = 0; k < n; ++k) put(c);
    }
    size_t finish() {
        // A capacity of zero (which vformat16 passes for a null destination) writes nothing at
        // all, not even a terminator.
        if (cap == 0) return 0;
        // A cut between the halves of a pair would leave half a character.
        if (cut && len > 0 && is_high_surrogate(dst[len - 1])) --len;
        dst[len] = 0;
        return len;
    }
};

// Wide enough for any width and precision accepted below.
constexpr int max_width = 200;
constexpr int max_precision = 60;

struct Spec {
    bool left = false;
    bool zero = false;
    bool plus = false;
    bool space = false;
    bool alt = false;
    int width = 0;
    int precision = -1;
    int longs = 0;  // number of 'l' (or 'z') modifiers
};

// Reads decimal digits, saturating at `limit`.
int read_number(const char16_t*& f, int limit) {
    int v = 0;
    // Every digit is consumed even after saturation, so with limit 200 the digits "999" give 9,
    // 99, then 200, and parsing resumes after the last digit.
    for (; *f >= u'0' && *f <= u'9'; ++f) v = v * 10 + (*f - u'0') > limit ? limit : v * 10 + (*f - u'0');
    return v;
}

// The narrow printf format for one numeric directive, e.g. "%-08.3f".
void narrow_spec(const Spec& s, char conversion, char* out) {
    char* p = out;
    *p++ = '%';
    if (s.left) *p++ = '-';
    if (s.zero) *p++ = '0';
    if (s.plus) *p++ = '+';
    if (s.space) *p++ = ' ';
    if (s.alt) *p++ = '#';
    p += std::snprintf(p, 8, "%d", s.width);
    if (s.precision >= 0) p += std::snprintf(p, 8, ".%d", s.precision);
    // Every integer conversion gets "ll" because vformat16 always passes integers to snprintf as
    // long long or unsigned long long, whatever the argument's own width.
    if (conversion != 'f' && conversion != 'e' && conversion != 'g') *p++ = 'l', *p++ = 'l';
    *p++ = conversion;
    *p = 0;
}

void put_narrow(Output& out, const char* s, int n) {
    // Bytes are widened through unsigned char so that each byte of the narrow output becomes one
    // UTF-16 unit of the same value.
    for (int k = 0; k < n && s[k]; ++k) out.put(static_cast<unsigned char>(s[k]));
}

void put_text(Output& out, const Spec& s, const char16_t* text) {
    if (!text) text = u"(null)";
    size_t n = length16(text);
    if (s.precision >= 0 && n > static_cast<size_t>(s.precision)) n = s.precision;
    // For example, a width of 5 with the text "ab" gives a padding of 3 spaces, placed before the
    // text or after it when `left` is set.
    int pad = s.width > static_cast<int>(n) ? s.width - static_cast<int>(n) : 0;
    if (!s.left) out.repeat(u' ', pad);
    for (size_t k = 0; k < n; ++k) out.put(text[k]);
    if (s.left) out.repeat(u' ', pad);
}

}  // namespace

size_t length16(const char16_t* s) {
    size_t n = 0;
    while (s && s[n]) ++n;
    return n;
}

size_t copy16(char16_t* dst, size_t cap, const char16_t* src) {
    if (!dst || cap == 0) return 0;
    size_t n = 0;
    while (src && src[n] && n + 1 < cap) {
        dst[n] = src[n];
        ++n;
    }
    // If the last unit copied is a high surrogate whose low half was left behind, it is dropped:
    // with cap 3 and src "a" followed by a pair, n becomes 1 and only "a" is kept.
    if (n > 0 && src[n] && is_high_surrogate(dst[n - 1]) && is_low_surrogate(src[n])) --n;
    dst[n] = 0;
    return n;
}

size_t vformat16(char16_t* dst, size_t cap, const char16_t* format, va_list args) {
    // A null destination still walks the whole format and consumes every argument; only the output
    // is discarded.
    Output out{dst, dst ? cap : 0};
    const char16_t* f = format ? format : u"";
    while (*f) {
        if (*f != u'%') {
            out.put(*f++);
            continue;
        }
        // `start` marks the '%' so that an unknown directive can be echoed verbatim by the default
        // case.
        const char16_t* start = f++;
        Spec s;
        for (;; ++f) {
            if (*f == u'-') s.left = true;
            else if (*f == u'0') s.zero = true;
            else if (*f == u'+') s.plus = true;
            else if (*f == u' ') s.space = true;
            else if (*f == u'#') s.alt = true;
            else break;
        }
        if (*f == u'*') {
            int width = va_arg(args, int);
            // A negative width asks for left alignment.
            if (width < 0) s.left = true, width = width < -max_width ? max_width : -width;
            s.width = width;
            ++f;
        }
        if (*f >= u'0' && *f <= u'9') s.width = read_number(f, max_width);
        if (s.width > max_width) s.width = max_width;
        if (*f == u'.') {
            ++f;
            s.precision = 0;
            if (*f == u'*') {
                s.precision = va_arg(args, int);
                // A negative precision passed through '*' means no precision, as printf treats it;
                // larger values are capped at max_precision.
                s.precision = s.precision > max_precision ? max_precision : s.precision < 0 ? -1 : s.precision;
                ++f;
            } else {
                s.precision = read_number(f, max_precision);
            }
        }
        // 'z' (size_t) is as wide as long here; 'h' arguments arrive as int.
        for (; *f == u'l' || *f == u'h' || *f == u'z'; ++f) s.longs += *f != u'h';
        char narrow[max_width + max_precision + 330];
        char narrow_format[32];
        int n = 0;
        switch (*f) {
        case u'd':
        case u'i': {
            long long v = s.longs >= 2 ? va_arg(args, long long)
                          : s.longs == 1 ? va_arg(args, long)
                                         : va_arg(args, int);
            narrow_spec(s, 'd', narrow_format);
            n = std::snprintf(narrow, sizeof narrow, narrow_format, v);
            break;
        }
        case u'u':
        case u'x':
        case u'X': {
            unsigned long long v = s.longs >= 2 ? va_arg(args, unsigned long long)
                                   : s.longs == 1 ? va_arg(args, unsigned long)
                                                  : va_arg(args, unsigned);
            narrow_spec(s, static_cast<char>(*f), narrow_format);
            n = std::snprintf(narrow, sizeof narrow, narrow_format, v);
            break;
        }
        case u'f':
        case u'F':
        case u'e':
        case u'g': {
            double v = va_arg(args, double);
            // 'F' is mapped to 'f' before the narrow format is built.
            narrow_spec(s, *f == u'F' ? 'f' : static_cast<char>(*f), narrow_format);
            n = std::snprintf(narrow, sizeof narrow, narrow_format, v);
            break;
        }
        case u's':
            put_text(out, s, va_arg(args, const char16_t*));
            ++f;
            continue;
        case u'c': {
            // The character arrives as an int because of default argument promotion, and it is cut
            // to a single unit.
            char16_t one[2] = {static_cast<char16_t>(va_arg(args, int)), 0};
            put_text(out, s, one);
            ++f;
            continue;
        }
        case u'%':
            out.put(u'%');
            ++f;
            continue;
        default:
            // Not a narrow_format we know: show it as written.
            while (start < f) out.put(*start++);
            continue;
        }
        // snprintf returns the length it would have written, which can exceed the buffer, so `n`
        // is clamped to what `narrow` actually holds.
        if (n > static_cast<int>(sizeof narrow) - 1) n = sizeof narrow - 1;
        put_narrow(out, narrow, n);
        ++f;
    }
    return out.finish();
}

size_t format16_args(char16_t* dst, size_t cap, const char16_t* format, ...) {
    va_list args;
    va_start(args, format);
    // This is the variadic function that the format16 template forwards to after checking its
    // argument types.
    size_t n = vformat16(dst, cap, format, args);
    va_end(args);
    return n;
}

std::string to_utf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    // next_code_point advances `k` past one or two units, so the loop has no increment of its own.
    for (size_t k = 0; k < s.size();) encoding::append_utf8(encoding::next_code_point(s.data(), s.size(), k), out);
    return out;
}

std::u16string from_utf8(std::string_view s) {
    // Every byte gives at most one unit, a four-byte sequence two.
    std::u16string out(s.size() + 1, u'\0');
    const size_t n = encoding::decode_utf8(reinterpret_cast<const unsigned char*>(s.data()), s.size(),
                                           out.data(), out.size());
    out.resize(n);
    return out;
}

}  // namespace kit
