// The kit's text-file reader: encodings, line splitting and the end of file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/text16.h"
#include "temp_folder.h"

namespace {

// Prepends the FF FE mark and writes each unit low byte first; u"Q" becomes FF FE 51 00.
std::string utf16le(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t u : text) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    }
    return bytes;
}

// Hands back the reader's handle; the tests treat 0 as failure.
int open_file(const std::string& path) {
    const std::u16string path16 = kit::from_utf8(path);
    return FileRead_open(path16.c_str());
}

// Every line the reader hands out with buffers of n units, until it says -1.
std::vector<std::u16string> read_lines(const std::string& path, int n) {
    std::vector<std::u16string> lines;
    const int file = open_file(path);
    EXPECT_GT(file, 0) << path;
    // One unit beyond n, all pre-filled with '#', shows any write past the terminator or a missing
    // terminator.
    std::vector<char16_t> buffer(static_cast<size_t>(n) + 1, u'#');
    // The cap of 1000 calls stops the loop if the reader never answers -1.
    for (int guard = 0; guard < 1000; ++guard) {
        const int count = FileRead_gets(buffer.data(), n, file);
        if (count < 0) break;
        // A piece holds at most n-1 units, so buffer[count] is the terminator.
        EXPECT_LT(count, n);
        EXPECT_EQ(buffer[static_cast<size_t>(count)], 0);
        lines.emplace_back(buffer.data(), static_cast<size_t>(count));
    }
    // Once -1 has come, end of file must read 1, and the close must succeed with 0.
    EXPECT_EQ(FileRead_eof(file), 1);
    EXPECT_EQ(FileRead_close(file), 0);
    return lines;
}

TEST(TextReader, DecodesAndSplitsLines) {
    struct Case {
        const char* label;
        std::string bytes;
        int n;
        std::vector<std::u16string> lines;
    };
    // With n = 4 a piece is at most three units: "abcdefg" splits as "abc", "def", "g". A piece
    // that fills up right before a line feed does not add an empty line. "ab" plus a surrogate
    // pair would need four units, so the pair starts the next piece. A lone surrogate and a
    // trailing odd byte each become U+FFFD.
    const Case cases[] = {
        {"utf-16 with mark", utf16le(u"日本\r\nhistory\r\n"), 250, {u"日本", u"history"}},
        {"utf-16, empty line", utf16le(u"Q\n\nA"), 250, {u"Q", u"", u"A"}},
        {"utf-16, lone surrogate and odd byte", utf16le(u"a\xD800" u"b") + "x", 250, {u"a\xFFFD" u"b\xFFFD"}},
        {"utf-8 without mark", "りんご\napple\n", 100, {u"りんご", u"apple"}},
        {"utf-8 mark is never shown", "\xEF\xBB\xBFx\r\ny", 100, {u"x", u"y"}},
        {"cp932", "\x93\xFA\x96\x7B\r\n\x95\x5C\x83\x5C", 100, {u"日本", u"表ソ"}},
        {"cp932 invalid and cut-off bytes", "a\x80" "b\n\x93", 100, {u"a\xFFFD" u"b", u"\xFFFD"}},
        {"crlf with empty lines", "a\r\n\r\n\r\nb\r\n", 100, {u"a", u"", u"", u"b"}},
        {"only a line feed", "\n", 100, {u""}},
        {"empty file", "", 100, {}},
        {"utf-16 mark only", "\xFF\xFE", 100, {}},
        {"long line in pieces", "abcdefg\nhi", 4, {u"abc", u"def", u"g", u"hi"}},
        {"piece ending at the line feed", "abc\nd", 4, {u"abc", u"d"}},
        {"pair not split", "ab\xF0\x9F\x98\x80" "c\n", 4, {u"ab", u"\U0001F600c"}},
        {"cp932 cut between characters", "\x93\xFA\x96\x7B\x8C\xEA", 3, {u"日本", u"語"}},
    };
    TempFolder folder;
    for (const Case& c : cases)
        EXPECT_EQ(read_lines(folder.write("t.txt", c.bytes), c.n), c.lines) << c.label;
}

// End of file turns to 1 right after the last line is read, before the call that returns -1. The
// final "\r\n" is consumed with that line.
TEST(TextReader, EndOfFileShowsRightAfterTheLastLine) {
    TempFolder folder;
    const int file = open_file(folder.write("pair.txt", utf16le(u"Q\r\nA\r\n")));
    char16_t line[250];
    EXPECT_EQ(FileRead_eof(file), 0);
    EXPECT_EQ(FileRead_gets(line, 250, file), 1);
    EXPECT_EQ(FileRead_eof(file), 0);
    EXPECT_EQ(FileRead_gets(line, 250, file), 1);
    EXPECT_EQ(FileRead_eof(file), 1);
    EXPECT_EQ(FileRead_gets(line, 250, file), -1);
    EXPECT_EQ(FileRead_close(file), 0);
}

// Handle 0 always fails. A zero-sized buffer gives -1 on a good handle. After a close, the same
// handle gives -1 both for reading and for a second close.
TEST(TextReader, FilesThatCannotBeReadAndStaleHandles) {
    TempFolder folder;
    char16_t line[16];
    const std::u16string missing = kit::from_utf8(folder / "missing.txt");
    const std::u16string a_folder = kit::from_utf8(folder.path());
    EXPECT_EQ(FileRead_open(missing.c_str()), 0);
    EXPECT_EQ(FileRead_open(a_folder.c_str()), 0);
    EXPECT_EQ(FileRead_open(nullptr), 0);
    EXPECT_EQ(FileRead_gets(line, 16, 0), -1);
    EXPECT_EQ(FileRead_eof(0), -1);
    EXPECT_EQ(FileRead_close(0), -1);

    const int file = open_file(folder.write("a.txt", "x\n"));
    ASSERT_GT(file, 0);
    EXPECT_EQ(FileRead_gets(line, 0, file), -1);
    EXPECT_EQ(FileRead_close(file), 0);
    EXPECT_EQ(FileRead_gets(line, 16, file), -1);
    EXPECT_EQ(FileRead_close(file), -1);
}

// Reads alternate between the two handles to show that each one keeps its own position and its own
// encoding.
TEST(TextReader, OpenFilesAreIndependent) {
    TempFolder folder;
    const int first = open_file(folder.write("1.txt", "one\ntwo\n"));
    const int second = open_file(folder.write("2.txt", utf16le(u"uno\ndos\n")));
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);
    char16_t line[16];
    ASSERT_EQ(FileRead_gets(line, 16, first), 3);
    EXPECT_EQ(std::u16string(line), u"one");
    ASSERT_EQ(FileRead_gets(line, 16, second), 3);
    EXPECT_EQ(std::u16string(line), u"uno");
    ASSERT_EQ(FileRead_gets(line, 16, first), 3);
    EXPECT_EQ(std::u16string(line), u"two");
    EXPECT_EQ(FileRead_close(first), 0);
    EXPECT_EQ(FileRead_close(second), 0);
}

// A file far larger than any usable text is read from its start: its first
// lines come out as from a small file, also when the bound cuts a character.
TEST(TextReader, AHugeFileGivesItsFirstLines) {
    TempFolder folder;
    struct Huge {
        const char* name;
        std::string bytes;
        std::u16string first_line;
        uintmax_t size;
    };
    // 16 bytes a line: after the two-byte start the 4 MiB bound falls inside a character.
    std::string japanese = "xy";
    while (japanese.size() < (size_t{5} << 20)) japanese += "あいうえお\n";
    // The UTF-8 file is padded with 16-byte lines until it passes 5 MiB. The "xy" start belongs to
    // the first line.
    const Huge cases[] = {
        // 100 MB, mostly zero bytes after the text.
        {"utf16.txt", utf16le(u"first\nsecond\n"), u"first", uintmax_t{100} << 20},
        {"utf8.txt", japanese, u"xyあいうえお", japanese.size()},
    };
    for (const Huge& h : cases) {
        const std::string path = folder.write(h.name, h.bytes);
        // For the UTF-16 file, resize_file extends it with zero bytes. The UTF-8 file already has
        // its target size, so it is unchanged.
        std::filesystem::resize_file(path, h.size);
        const int file = open_file(path);
        ASSERT_GT(file, 0) << h.name;
        char16_t line[64];
        ASSERT_GT(FileRead_gets(line, 64, file), 0) << h.name;
        EXPECT_EQ(std::u16string(line), h.first_line) << h.name;
        // More of the file remains after the first line, so end of file still reads 0.
        EXPECT_EQ(FileRead_eof(file), 0);
        EXPECT_EQ(FileRead_close(file), 0);
    }
}

}  // namespace
