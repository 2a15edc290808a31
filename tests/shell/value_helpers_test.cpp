/*
 * Checks the small value helpers against fixed tables: file_kind's ordered, case-sensitive
 * extension test, compare_text's ordinal order, count_not_one's inclusive range, sum_ints' first-n
 * sum and format_text's cut to the caller's buffer.
 */
#include <gtest/gtest.h>

#include "core/value_helpers.h"

namespace {

// Kinds are 1 for png, 2 for bmp or jpg and 3 for wav, tested in that order, so bark.png.wav is 1
// and x.jpg.wav is 2, while cat.jpeg holds no "jpg" and is 0.
TEST(FileKind, IsACaseSensitiveSubstringTestInOrder) {
    const struct {
        const char16_t* path;
        int kind;
    } cases[] = {
        {u"pics/dog.png", 1},     {u"pics/dog.PNG", 0},  {u"notes.png.txt", 1},
        {u"cat.bmp", 2},          {u"cat.jpg", 2},       {u"cat.jpeg", 0},
        {u"bark.wav", 3},         {u"bark.png.wav", 1},  {u"x.jpg.wav", 2},
        {u"plain question", 0},   {u"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(file_kind(c.path), c.kind);
}

TEST(CompareText, ComparesUnitsAsUnsigned16BitValues) {
    const struct {
        const char16_t* a;
        const char16_t* b;
        int result;
    } cases[] = {
        {u"abc", u"abc", 0},   {u"abc", u"abd", -1}, {u"b", u"a", 1},
        {u"ab", u"abc", -1},   {u"abc", u"ab", 1},   {u"", u"", 0},
        {u"Z", u"a", -1},      // ordinal, not by letter: capitals first
        {u"\uFF21", u"z", 1},  // a full-width letter sorts after ASCII
        {u"\U0001F600", u"\uFF21", -1},  // a surrogate pair (D83D ..) sorts below FF21
    };
    // Results are only -1, 0 or 1, and a prefix sorts before the longer text.
    for (const auto& c : cases) EXPECT_EQ(compare_text(c.a, c.b), c.result);
}

TEST(CountNotOne, CountsInclusiveRange) {
    const int values[] = {1, 0, 1, 2, 1, -1};
    // Indices 0 to 5 inclusive hold 0, 2 and -1 besides the ones, giving 3, and a start past the
    // end, as in (4, 3), counts nothing.
    EXPECT_EQ(count_not_one(values, 0, 5), 3);
    EXPECT_EQ(count_not_one(values, 2, 2), 0);
    EXPECT_EQ(count_not_one(values, 3, 3), 1);
    EXPECT_EQ(count_not_one(values, 4, 3), 0);
}

TEST(SumInts, AddsTheFirstN) {
    const int values[] = {3, 4, -2, 10};
    EXPECT_EQ(sum_ints(values, 4), 15);
    EXPECT_EQ(sum_ints(values, 2), 7);
    EXPECT_EQ(sum_ints(values, 0), 0);
    // A negative count adds nothing, the same as zero.
    EXPECT_EQ(sum_ints(values, -3), 0);
}

TEST(FormatText, FormatsIntoTheCallersBufferAndCuts) {
    char16_t buffer[8];
    EXPECT_EQ(format_text(buffer, 8, u"%d/%s", 42, u"ab"), 5);
    EXPECT_EQ(std::u16string(buffer), u"42/ab");
    // With room for four units the six digits are cut to three plus the terminator, and the
    // returned length is the cut one, 3.
    EXPECT_EQ(format_text(buffer, 4, u"%d", 123456), 3);
    EXPECT_EQ(std::u16string(buffer), u"123");
}

}  // namespace
