/*
 * Tests that reading the settings file fills the settings from its lines in a fixed order: title,
 * suffix, web address, font face, character set, then number lines. Reading stops at the first
 * empty required line and marks the settings incomplete. Each case writes sys.txt into a run
 * folder and resets the shell state first, so no value carries over from an earlier read. A last
 * test pins the integer parser the number lines use.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "kit/text16.h"
#include "core/sys_settings.h"
#include "shell/shell_state.h"
#include "support/game_test_support.h"

namespace {

std::string utf8(const char16_t* s) { return kit::to_utf8(s); }

class ReadSettings : public ::testing::Test {
protected:
    // Resetting before every read matters because read_settings fills only the lines it reaches
    // and leaves the rest as they stand.
    void SetUp() override { shell::reset(); }
    void read(std::string_view content) {
        // The file is written as raw bytes through a string_view, so embedded NULs and CR
        // characters reach the reader unchanged.
        folder.write("system/sys.txt", content);
        core::read_settings();
    }
    RunFolder folder;
};

// With no sys.txt every field keeps its default, and the incomplete mark still goes up.
TEST_F(ReadSettings, NoFileKeepsDefaultsAndMarksIncomplete) {
    core::read_settings();
    EXPECT_EQ(utf8(core::settings.title_text), "Reelwise");
    EXPECT_EQ(utf8(core::settings.version_suffix), "");
    EXPECT_EQ(core::settings.settings_incomplete, 1);
    EXPECT_EQ(core::settings.skip_hopeless_third, 1);
    EXPECT_EQ(core::settings.wrong_wait_frames, 7);
}

// An empty line (or one starting with NUL) ends the read at that point. Fields before it keep what
// was read, and fields after it keep their defaults. That is why the font name stays empty in
// every case.
TEST_F(ReadSettings, MissingRequiredLineStopsReading) {
    using namespace std::string_view_literals;
    const struct {
        std::string_view file;
        const char* title;
        const char* suffix;
        bool web_default;
    } cases[] = {
        {"My Quiz\n\nhttps://a.example/\nFont\n", "My Quiz", "X", false},
        {"My Quiz\n-beta\n", "My Quiz", "-beta", true},
        {"\nsecond\n", "Reelwise", "", false},
        // A line whose first character is a NUL holds no text.
        {"My Quiz\n\0-beta\nhttps://a.example/\nFont\n"sv, "My Quiz", "X", false},
        {"\0M\0y\0 \0Q\0u\0i\0z\n\0-\0b\n"sv, "Reelwise", "", false},
    };
    for (const auto& c : cases) {
        shell::reset();
        read(c.file);
        EXPECT_EQ(utf8(core::settings.title_text), c.title) << c.file;
        EXPECT_EQ(utf8(core::settings.version_suffix), c.suffix) << c.file;
        EXPECT_EQ(core::settings.web_address.empty(), !c.web_default) << c.file;
        EXPECT_EQ(core::settings.settings_incomplete, 1) << c.file;
        EXPECT_TRUE(core::settings.font_name.empty()) << "reading stops at the missing line";
    }
}

TEST_F(ReadSettings, ReadsEveryLineOfACompleteFile) {
    // Ten lines in order: the sixth feeds font_plain, the seventh skip_hopeless_third, the eighth
    // the wrong-answer wait, the ninth the backdrop and the tenth the bonus coins flag.
    read("Title\n-t\nhttps://a.example/\nIPAGothic\nSHFTJIS\n1\n0\n45\n10\n1\n");
    EXPECT_EQ(core::settings.settings_incomplete, 0);
    EXPECT_EQ(utf8(core::settings.title_text), "Title");
    EXPECT_EQ(utf8(core::settings.web_address), "https://a.example/");
    EXPECT_EQ(utf8(core::settings.font_name), "IPAGothic");
    EXPECT_EQ(core::settings.font_charset, 1);
    EXPECT_EQ(core::settings.font_plain, 1);
    EXPECT_EQ(core::settings.skip_hopeless_third, 0);
    EXPECT_EQ(core::settings.wrong_wait_frames, 45);
    EXPECT_EQ(core::settings.bonus_coins_flag, 1);
    EXPECT_EQ(core::settings.backdrop_on, 0);
    EXPECT_EQ(core::settings.natural_size_pictures, 1);
}

// The character set name must match exactly (lowercase or a trailing space gives 0). The wait
// clamps to 0..300: "1000" becomes 300 and "12abc" reads its leading 12. The backdrop table pins
// how the ninth line's digits split into three colour values clamped at 255.
TEST_F(ReadSettings, NumberLinesClampAndDecode) {
    const struct {
        const char* line5;
        const char* line8;
        const char* line9;
        int charset, wait, backdrop_on, r, g, b;
    } cases[] = {
        {"shftjis", "-5", "255000128", 0, 0, 1, 255, 0, 128},
        {"GB2312", "1000", "999999999", 4, 300, 1, 255, 255, 255},
        {"BIG5", "0", "11", 3, 0, 1, 0, 0, 0},
        {"HANGEUL ", "300", "9", 0, 300, 0, 0, 0, 0},
        {"HANGEUL", "12abc", "", 2, 12, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        shell::reset();
        read(std::string("T\nV\nW\n\n") + c.line5 + "\n0\n1\n" + c.line8 + "\n" + c.line9 + "\n0\n");
        EXPECT_EQ(core::settings.font_charset, c.charset) << c.line5;
        EXPECT_EQ(core::settings.wrong_wait_frames, c.wait) << c.line8;
        EXPECT_EQ(core::settings.backdrop_on, c.backdrop_on) << c.line9;
        EXPECT_EQ(core::settings.backdrop_r, c.r) << c.line9;
        EXPECT_EQ(core::settings.backdrop_g, c.g) << c.line9;
        EXPECT_EQ(core::settings.backdrop_b, c.b) << c.line9;
        EXPECT_EQ(core::settings.bonus_coins_flag, 0) << c.line9;
    }
}

TEST_F(ReadSettings, LongFontNameShiftsTheLaterLines) {
    // 45 characters: 39 become the face, the other 6 are read as line 5.
    const std::string name = std::string(39, 'F') + "SHFTJI";
    read("T\nV\nW\n" + name + "\nSHFTJIS\n1\n0\n20\n");
    EXPECT_EQ(utf8(core::settings.font_name), std::string(39, 'F'));
    EXPECT_EQ(core::settings.font_charset, 0);            // "SHFTJI" is no character set
    EXPECT_EQ(core::settings.font_plain, 0);              // "SHFTJIS" read as a number
    EXPECT_EQ(core::settings.skip_hopeless_third, 1);     // line 6's "1"
    EXPECT_EQ(core::settings.wrong_wait_frames, 0);       // line 7's "0"
}

// The CR before each LF is dropped, so "BIG5" still matches its character set and "8" parses as 8.
TEST_F(ReadSettings, CrLfLinesLoseTheirCr) {
    read("Title\r\n-cr\r\nW\r\nFace\r\nBIG5\r\n0\r\n1\r\n8\r\n");
    EXPECT_EQ(utf8(core::settings.version_suffix), "-cr");
    EXPECT_EQ(utf8(core::settings.font_name), "Face");
    EXPECT_EQ(core::settings.font_charset, 3);
    EXPECT_EQ(core::settings.wrong_wait_frames, 8);
}

// Leading spaces and one sign are accepted, and reading stops at the first non-digit. Values past
// the int range saturate at INT_MAX or INT_MIN instead of wrapping.
TEST(ParseInt16, ReadsLeadingDigitsAndSaturates) {
    const struct {
        const char16_t* text;
        int value;
    } cases[] = {
        {u"42", 42}, {u"  -17x", -17}, {u"+8", 8}, {u"abc", 0}, {u"", 0},
        {u"99999999999", INT_MAX}, {u"-99999999999", INT_MIN}, {u"2147483647", INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(core::parse_int16(c.text), c.value) << kit::to_utf8(c.text);
}

}  // namespace
