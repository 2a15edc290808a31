// Fuzzes the kit's UTF-16 printf (format16, behind every DrawFormatString):
// directives built from the input with matching arguments (widths, numbers,
// texts taken from the input as a question's text would be), written into
// buffers of every size. Output stays inside its buffer, is terminated,
// and a cut output is the start of the whole one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "kit/text16.h"

namespace {

// Takes bytes from the front of the input; zeros once it is used up.
struct Input {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;

    unsigned byte() { return pos < size ? data[pos++] : 0; }
    uint64_t bits64() {
        uint64_t v = 0;
        for (int k = 0; k < 8; ++k) v = v << 8 | byte();
        return v;
    }
    std::u16string text(size_t n) {
        std::u16string t;
        for (size_t k = 0; k < n && pos + 1 < size; ++k) {
            const char16_t unit = static_cast<char16_t>(byte() | byte() << 8);
            if (unit == 0) break;
            t.push_back(unit);
        }
        return t;
    }
};

enum class Value { none, integer, long_integer, long_long, unsigned_int, real, text, character };

struct Directive {
    std::u16string format;
    Value value = Value::integer;
    bool star_width = false;
    bool star_precision = false;
};

Directive make_directive(Input& in) {
    Directive d;
    d.format = u"%";
    const unsigned flags = in.byte();
    for (int k = 0; k < 5; ++k)
        if (flags & 1u << k) d.format.push_back(u"-0+ #"[k]);
    const unsigned width = in.byte();
    if (width == 255) {
        d.format.push_back(u'*');
        d.star_width = true;
    } else if (width > 128) {
        for (char c : std::to_string(width * 7)) d.format.push_back(static_cast<char16_t>(c));
    }
    const unsigned precision = in.byte();
    if (precision == 255) {
        d.format += u".*";
        d.star_precision = true;
    } else if (precision > 128) {
        d.format.push_back(u'.');
        for (char c : std::to_string(precision - 129)) d.format.push_back(static_cast<char16_t>(c));
    }
    struct Conversion {
        const char16_t* text;
        Value value;
    };
    static constexpr Conversion conversions[] = {
        {u"d", Value::integer},       {u"i", Value::integer},      {u"ld", Value::long_integer},
        {u"lld", Value::long_long},   {u"zu", Value::long_integer}, {u"hd", Value::integer},
        {u"u", Value::unsigned_int},  {u"x", Value::unsigned_int}, {u"X", Value::unsigned_int},
        {u"llx", Value::long_long},   {u"f", Value::real},         {u"F", Value::real},
        {u"e", Value::real},          {u"g", Value::real},         {u"s", Value::text},
        {u"c", Value::character},     {u"%", Value::none},         {u"q", Value::none},
    };
    const Conversion& c = conversions[in.byte() % (sizeof conversions / sizeof conversions[0])];
    d.format += c.text;
    d.value = c.value;
    if (d.format.back() == u'%') d = Directive{u"%%", Value::none};  // %% takes no flags
    return d;
}

// Formats one directive between literal texts with arguments that match it.
size_t format_one(char16_t* dst, size_t cap, const std::u16string& format, const Directive& d, int width,
                  int precision, uint64_t bits, const std::u16string& text) {
    auto call = [&](auto value) {
        if (d.value == Value::none) {
            // An unknown conversion is shown as written, after taking its * arguments.
            if (d.star_width && d.star_precision) return kit::format16(dst, cap, format.c_str(), width, precision);
            if (d.star_width) return kit::format16(dst, cap, format.c_str(), width);
            if (d.star_precision) return kit::format16(dst, cap, format.c_str(), precision);
            return kit::format16(dst, cap, format.c_str());
        }
        if (d.star_width && d.star_precision) return kit::format16(dst, cap, format.c_str(), width, precision, value);
        if (d.star_width) return kit::format16(dst, cap, format.c_str(), width, value);
        if (d.star_precision) return kit::format16(dst, cap, format.c_str(), precision, value);
        return kit::format16(dst, cap, format.c_str(), value);
    };
    switch (d.value) {
    case Value::none:
    case Value::integer: return call(static_cast<int>(bits));
    case Value::long_integer: return call(static_cast<long>(bits));
    case Value::long_long: return call(static_cast<long long>(bits));
    case Value::unsigned_int: return call(static_cast<unsigned>(bits));
    case Value::real: {
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        return call(v);
    }
    case Value::text: return call(text.c_str());
    case Value::character: return call(static_cast<int>(bits & 0xFFFF));
    }
    return 0;
}

bool high_surrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in{data, size};
    const Directive d = make_directive(in);
    const int width = static_cast<int>(static_cast<int32_t>(in.bits64()));
    const int precision = static_cast<int>(static_cast<int32_t>(in.bits64()));
    const uint64_t bits = in.bits64();
    const std::u16string before = in.text(in.byte() % 40);
    const std::u16string after = in.text(in.byte() % 40);
    // A question row holds at most 269 units.
    const std::u16string text = in.text(300);
    std::u16string format = before;
    for (char16_t& c : format)
        if (c == u'%') c = u'_';
    format += d.format;
    format += after;
    for (size_t k = format.size() - after.size(); k < format.size(); ++k)
        if (format[k] == u'%') format[k] = u'_';

    // Large enough for the widest directive and both literal texts.
    constexpr size_t whole_cap = 8192;
    std::vector<char16_t> whole(whole_cap);
    const size_t n = format_one(whole.data(), whole_cap, format, d, width, precision, bits, text);
    if (n >= whole_cap || whole[n] != 0 || kit::length16(whole.data()) != n) __builtin_trap();
    if (n + 1 == whole_cap) return 0;  // cut itself: no longer the whole output

    // Every small buffer, every cut near the end, and some in between.
    for (size_t cap = 0; cap <= n + 1; cap = cap < 40 || cap + 4 > n ? cap + 1 : std::min(cap + 37, n - 3)) {
        // Exactly cap units on the heap, so that any write past them is caught.
        std::vector<char16_t> part(cap);
        const size_t m = format_one(cap ? part.data() : nullptr, cap, format, d, width, precision, bits, text);
        if (cap == 0) {
            if (m != 0) __builtin_trap();
            continue;
        }
        if (m >= cap || part[m] != 0) __builtin_trap();
        if (std::u16string_view(part.data(), m) != std::u16string_view(whole.data(), m)) __builtin_trap();
        // Cut short only by the buffer, and never inside a surrogate pair.
        if (m < n && !(m + 1 == cap || (m + 2 == cap && high_surrogate(whole[m])))) __builtin_trap();
        if (cap > n && m != n) __builtin_trap();
    }
    return 0;
}
