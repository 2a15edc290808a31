// Reading question files: encodings, line endings, pairing and the limits on
// lines and pairs.
#include <iconv.h>

#include <string>
#include <vector>

#include "bank_fixture.h"

namespace {

using namespace bank_test;
using question_bank::QuestionSet;
using question_bank::state;

enum class Encoding { utf8, utf8_bom, cp932, utf16 };

// Converts through iconv from UTF-16LE, reading the string's own bytes; the output has room for
// two bytes per unit plus four, and the resize cuts off the `dst_left` bytes left unused.
std::string encode_cp932(const std::u16string& text) {
    iconv_t cd = iconv_open("CP932", "UTF-16LE");
    std::string in(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    std::string out(text.size() * 2 + 4, '\0');
    char* src = in.data();
    char* dst = out.data();
    size_t src_left = in.size(), dst_left = out.size();
    iconv(cd, &src, &src_left, &dst, &dst_left);
    iconv_close(cd);
    out.resize(out.size() - dst_left);
    return out;
}

// Gives the file bytes for one encoding: UTF-8 with BOM puts EF BB BF in front, and UTF-16 puts FF
// FE and then each unit low byte first, so 日 (U+65E5) becomes E5 65.
std::string encode(Encoding encoding, const std::u16string& text) {
    switch (encoding) {
        case Encoding::utf8: return kit::to_utf8(text);
        case Encoding::utf8_bom: return "\xEF\xBB\xBF" + kit::to_utf8(text);
        case Encoding::cp932: return encode_cp932(text);
        case Encoding::utf16: {
            std::string bytes = "\xFF\xFE";
            for (char16_t c : text) bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
            return bytes;
        }
    }
    return {};
}

const char* name(Encoding e) {
    switch (e) {
        case Encoding::utf8: return "UTF-8";
        case Encoding::utf8_bom: return "UTF-8 with BOM";
        case Encoding::cp932: return "CP932";
        case Encoding::utf16: return "UTF-16";
    }
    return "";
}

class QuestionFiles : public BankTest {
protected:
    // Writes the bytes as questions/set.txt and reads them into set 1, returning the number of
    // pairs read.
    int read(const std::string& bytes) {
        write("questions/set.txt", bytes);
        return question_bank::read_question_file(u"questions/set.txt", set());
    }
    static QuestionSet& set() { return state.bank.set(1); }
    static std::string q(int row) { return utf8(set().rows[row].question); }
    static std::string a(int row) { return utf8(set().rows[row].answer); }
};

TEST_F(QuestionFiles, EveryEncodingAndLineEndingReadsTheSameRows) {
    const std::u16string lf = u"日本の首都\n東京\nABC ソ表\nx/y\n";
    const std::u16string crlf = u"日本の首都\r\n東京\r\nABC ソ表\r\nx/y\r\n";
    // Four encodings times two line endings give eight runs; reset clears set 1 before each, so
    // rows from an earlier run cannot satisfy the checks.
    for (Encoding e : {Encoding::utf8, Encoding::utf8_bom, Encoding::cp932, Encoding::utf16}) {
        for (const std::u16string* text : {&lf, &crlf}) {
            SCOPED_TRACE(std::string(name(e)) + (text == &crlf ? " CR LF" : " LF"));
            question_bank::reset();
            EXPECT_EQ(read(encode(e, *text)), 2);
            EXPECT_EQ(set().unicode, e == Encoding::utf16);
            EXPECT_EQ(q(0), "日本の首都");  // no byte-order mark in the first question
            EXPECT_EQ(a(0), "東京");
            EXPECT_EQ(q(1), "ABC ソ表");    // CP932 trail bytes 0x5C stay inside their characters
            EXPECT_EQ(a(1), "x/y");
        }
    }
}

// The 8-bit readers and the UTF-16 reader count differently once a line is empty, so each case
// holds both expected counts.
TEST_F(QuestionFiles, PairingAndCountingRules) {
    struct Case {
        const char* what;
        std::u16string text;
        int pairs_8bit;
        int pairs_utf16;
    };
    const Case cases[] = {
        {"five lines: the fifth waits uncounted in row 2", u"問1\n答1\n問2\n答2\n問3\n", 2, 2},
        {"empty third line", u"問1\n答1\n\n答2\n", 2, 1},
        {"empty answer line", u"問1\n\n問2\n答2\n", 2, 0},
        {"no line feed at the end", u"問1\n答1", 1, 1},
    };
    for (Encoding e : {Encoding::utf8, Encoding::cp932, Encoding::utf16}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name(e)) + ": " + c.what);
            question_bank::reset();
            EXPECT_EQ(read(encode(e, c.text)), e == Encoding::utf16 ? c.pairs_utf16 : c.pairs_8bit);
        }
    }
    // The counts alone do not show where lines land: the uncounted fifth CP932 line sits in row
    // 2's question, and UTF-8's empty third line becomes row 1's empty question.
    question_bank::reset();
    ASSERT_EQ(read(encode(Encoding::cp932, cases[0].text)), 2);
    EXPECT_EQ(q(2), "問3");
    question_bank::reset();
    ASSERT_EQ(read(encode(Encoding::utf8, cases[1].text)), 2);
    EXPECT_EQ(q(1), "");
    EXPECT_EQ(a(1), "答2");
}

TEST_F(QuestionFiles, AtMost1001PairsAreRead) {
    for (Encoding e : {Encoding::utf8, Encoding::utf16}) {
        SCOPED_TRACE(name(e));
        question_bank::reset();
        // 1050 pairs are 2100 lines; reading stops after 1001 pairs, so row 1000 holds q1000/a1000
        // and row 1001 stays empty.
        EXPECT_EQ(read(encode(e, kit::from_utf8(pairs(1050)))), 1001);  // 2100 lines
        EXPECT_EQ(q(1000), "q1000");
        EXPECT_EQ(a(1000), "a1000");
        EXPECT_EQ(q(1001), "");
    }
}

TEST_F(QuestionFiles, LongLinesSplitAtCharacterBoundaries) {
    // 269 bytes per 8-bit line including the line feed, 249 units per UTF-16 line;
    // the rest becomes the next line, shifting the pairing.
    struct Case {
        Encoding encoding;
        std::u16string unit;
        int repeat;  // about 300 bytes (300 units for UTF-16)
        // Length in UTF-16 units of the first piece, which stays as row 0's question.
        int first_units;
    };
    const Case cases[] = {
        {Encoding::utf8, u"x", 300, 269},
        {Encoding::utf8, u"日", 100, 89},    // 3 bytes each: 267 of 269 bytes
        {Encoding::utf8, u"😀", 75, 134},    // 4 bytes each: 67 characters, 268 bytes
        {Encoding::cp932, u"日", 150, 134},  // 2 bytes each: 268 of 269 bytes
        {Encoding::cp932, u"ｱ", 300, 269},   // half-width katakana: one byte each
        {Encoding::utf16, u"日", 300, 249},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name(c.encoding)) + " " + kit::to_utf8(c.unit));
        question_bank::reset();
        std::u16string line;
        for (int i = 0; i < c.repeat; ++i) line += c.unit;
        // The cut-off rest becomes row 0's answer, so `next` moves to row 1's question and only
        // one full pair is counted.
        ASSERT_EQ(read(encode(c.encoding, line + u"\nnext\n")), 1);
        const std::u16string first = set().rows[0].question.text;
        const std::u16string second = set().rows[0].answer.text;
        EXPECT_EQ(static_cast<int>(first.size()), c.first_units);
        // Joining both pieces gives the line back, so the cut neither drops nor repeats a unit.
        EXPECT_EQ(first + second, line);
        EXPECT_EQ(q(1), "next");
    }
}

// 269 bytes fill the limit exactly, so the line feed after them ends an empty line: row 0's answer
// is empty and `answer` shifts to row 1.
TEST_F(QuestionFiles, ALineOfExactly269BytesLeavesAnEmptyLineBehind) {
    EXPECT_EQ(read(std::string(269, 'x') + "\nanswer\n"), 1);
    EXPECT_EQ(q(0).size(), 269u);
    EXPECT_EQ(a(0), "");
    EXPECT_EQ(q(1), "answer");
}

TEST_F(QuestionFiles, BytesThatAreNeitherUtf8NorCp932BecomeReplacementCharacters) {
    ASSERT_EQ(read("\x81\x20ok\n\x93\xFA\x96\x7B\n"), 1);  // 0x81 0x20 is no CP932 character
    // The bad lead byte 0x81 becomes one U+FFFD and the 0x20 after it stays a space.
    EXPECT_EQ(q(0), "\uFFFD ok");
    // The second line still decodes as CP932 despite the bad byte in the first.
    EXPECT_EQ(a(0), "日本");
}

// A missing file, an empty file, a file of only a byte-order mark and a folder named like a
// question file all give no pair.
TEST_F(QuestionFiles, UnreadableOrEmptyFilesGiveNoPair) {
    EXPECT_EQ(question_bank::read_question_file(u"questions/missing.txt", set()), 0);
    for (const char* bytes : {"", "\xFF\xFE", "\xEF\xBB\xBF"}) {
        question_bank::reset();
        EXPECT_EQ(read(bytes), 0);
    }
    fs::create_directory("questions/folder.txt");
    EXPECT_EQ(question_bank::read_question_file(u"questions/folder.txt", set()), 0);
}

}  // namespace
