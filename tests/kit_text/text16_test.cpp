// UTF-16 formatting, copying and the UTF-8 conversions at the kit boundary.
#include <gtest/gtest.h>

#include <cstdarg>

#include "kit/text16.h"

namespace {

// Fills the buffer with '#' so a missing terminator would show. buffer[n] must be 0, and the
// returned string has exactly the n units reported. cap must not exceed the buffer's 64 units.
std::u16string format(size_t cap, const char16_t* f, ...) {
    char16_t buffer[64];
    for (char16_t& u : buffer) u = u'#';
    va_list args;
    va_start(args, f);
    size_t n = kit::vformat16(buffer, cap, f, args);
    va_end(args);
    EXPECT_EQ(buffer[n], 0) << "terminated after the units it reports";
    return std::u16string(buffer, n);
}

// The helper's whole buffer, so no output in these tests is cut.
constexpr size_t roomy = 64;

TEST(Format16, ConversionsAsPrintfWrites) {
    EXPECT_EQ(format(roomy, u"%d coins", 42), u"42 coins");
    EXPECT_EQ(format(roomy, u"%i|%d", -7, 0), u"-7|0");
    // The value exceeds int's range, so %u must read it as unsigned.
    EXPECT_EQ(format(roomy, u"%u", 4000000000u), u"4000000000");
    EXPECT_EQ(format(roomy, u"%x/%X", 255, 171), u"ff/AB");
    EXPECT_EQ(format(roomy, u"[%3d][%-3d][%02d]", 5, 5, 7), u"[  5][5  ][07]");
    EXPECT_EQ(format(roomy, u"%.1f", 3.14159), u"3.1");
    EXPECT_EQ(format(roomy, u"%5.2f|%f", 2.5, 0.5), u" 2.50|0.500000");
    // %.0f rounds 99.6 up to 100, which makes the output one digit longer.
    EXPECT_EQ(format(roomy, u"%.0f", 99.6), u"100");
    EXPECT_EQ(format(roomy, u"100%%"), u"100%");
    EXPECT_EQ(format(roomy, u"%c%c", u'あ', u'A'), u"あA");
    EXPECT_EQ(format(roomy, u"%s/%s", u"日本", u""), u"日本/");
    EXPECT_EQ(format(roomy, u"[%4s][%-4s][%.2s]", u"ab", u"ab", u"abc"), u"[  ab][ab  ][ab]");
    // l, ll and z must read long, long long and size_t arguments; 1 << 40 is 1099511627776.
    EXPECT_EQ(format(roomy, u"%ld %lld %zu", 123456789L, -5LL, size_t{1} << 40), u"123456789 -5 1099511627776");
    // A negative * width left-justifies, just as "-" does.
    EXPECT_EQ(format(roomy, u"[%*d][%*d]", 3, 7, -3, 7), u"[  7][7  ]");
    EXPECT_EQ(format(roomy, u"%q%"), u"%q%") << "unknown conversions stay as written";
}

TEST(Format16, ArgumentTextIsNeverAFormat) {
    // Text passed through %s is copied as it stands, never read as conversions.
    EXPECT_EQ(format(roomy, u"<%s>", u"%d%s%%n"), u"<%d%s%%n>");
    EXPECT_EQ(format(roomy, u"%s=%d", u"%s", 3), u"%s=3");
}

TEST(Format16, OutputIsCutAtTheBufferEnd) {
    // Room for 5 units means 4 characters plus the terminator.
    EXPECT_EQ(format(5, u"%d", 123456), u"1234");
    EXPECT_EQ(format(4, u"ab%s", u"cdef"), u"abc");
    // With room for one unit, only the terminator fits.
    EXPECT_EQ(format(1, u"%d", 9), u"");
    // "a" then an emoji (two units): the pair does not fit and is not split.
    EXPECT_EQ(format(3, u"a%s", u"\U0001F600"), u"a");
    EXPECT_EQ(format(4, u"a%s", u"\U0001F600"), u"a\U0001F600");
    // A null buffer with no room writes nothing and reports 0.
    EXPECT_EQ(kit::format16(nullptr, 0, u"%d", 1), 0u);
}

TEST(Copy16, CutsWithoutSplittingAPair) {
    char16_t dst[4];
    // copy16 returns the units copied, leaving one unit of the capacity for the terminator.
    EXPECT_EQ(kit::copy16(dst, 4, u"abcdef"), 3u);
    EXPECT_EQ(std::u16string(dst), u"abc");
    // "ab" and the pair would need 5 units, so the pair is dropped whole.
    EXPECT_EQ(kit::copy16(dst, 4, u"ab\U0001F600"), 2u);
    EXPECT_EQ(std::u16string(dst), u"ab");
    EXPECT_EQ(kit::copy16(dst, 4, u"a\U0001F600"), 3u);
    EXPECT_EQ(std::u16string(dst), u"a\U0001F600");
    EXPECT_EQ(kit::copy16(dst, 4, nullptr), 0u);
    EXPECT_EQ(dst[0], 0);
    // Capacity 3 keeps two units plus the terminator.
    FixedText<3> fixed;
    fixed.set(u"xyz");
    EXPECT_EQ(std::u16string(fixed.c_str()), u"xy");
    EXPECT_EQ(fixed.size(), 2u);
}

TEST(Utf, ValidTextRoundTrips) {
    const std::u16string text = u"a\u00E9\u65E5\u221E\U0001F600";
    const std::string utf8 = "a\xC3\xA9\xE6\x97\xA5\xE2\x88\x9E\xF0\x9F\x98\x80";
    // The same text is checked in both directions.
    EXPECT_EQ(kit::to_utf8(text), utf8);
    EXPECT_EQ(kit::from_utf8(utf8), text);
}

TEST(Utf, InvalidInputBecomesReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string utf8;
        std::u16string expected;
    };
    const Case cases[] = {
        {"a\xC3", u"a\uFFFD"},                              // cut before its last byte
        {"\xE6\x97" "A", u"\uFFFDA"},                       // one replacement for the broken prefix
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong '/'
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xFF" "b\x80", u"\uFFFDb\uFFFD"},
    };
    // Each case must give exactly the expected replacement characters.
    for (const Case& c : cases) EXPECT_EQ(kit::from_utf8(c.utf8), c.expected) << c.utf8;

    // An unpaired high surrogate becomes one replacement character and the following "x" is kept.
    EXPECT_EQ(kit::to_utf8(std::u16string(1, char16_t(0xD800)) + u"x"), fffd + "x");
    EXPECT_EQ(kit::to_utf8(u"x" + std::u16string(1, char16_t(0xDC00))), "x" + fffd);
    // A low surrogate before a high one is not a pair: each becomes its own replacement.
    EXPECT_EQ(kit::to_utf8(std::u16string{char16_t(0xDC00), char16_t(0xD800)}), fffd + fffd);
}

}  // namespace
