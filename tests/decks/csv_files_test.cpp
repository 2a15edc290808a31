// CSV and tab-separated files as question sets: the rows they give for the
// cases spreadsheets and flashcard apps write, where they stand among the
// other sets, and files that give no set.
#include <string>

#include "deck_fixture.h"

namespace {

using namespace deck_test;

class CsvFiles : public DeckTest {};

// Puts the byte-order mark (FF FE, or FE FF when big_endian) and then each UTF-16 code unit as two
// bytes. For example, 'A' (0x41) becomes 41 00 in little-endian order and 00 41 in big-endian
// order.
std::string utf16le(const std::u16string& text, bool big_endian = false) {
    std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t u : text) {
        const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
        out += big_endian ? hi : lo;
        out += big_endian ? lo : hi;
    }
    return out;
}

// The expected rows show the reader's rules. A line break inside quotes becomes "/" in a question
// and a space in an answer. Cells after the second are dropped. A flashcard export's # settings
// lines are skipped, and its tags, entities, picture references and sound references are turned
// into text and file names. A "Front,Back" header, comments, empty lines, lone cells and rows with
// an empty side give no card.
TEST_F(CsvFiles, TrickyFilesGiveTheirCards) {
    const struct {
        const char* name;
        std::string file;
        std::string bytes;
        Rows rows;
    } cases[] = {
        {"quotes, commas and line breaks inside quotes, CR LF",
         "q.csv",
         "\"Paris, France\",capital\r\n\"say \"\"hi\"\"\",greeting\r\n\"two\nlines\",\"one\nline\"\r\nx,y,ignored,too\r\nlast,row",
         {{"Paris, France", "capital"}, {"say \"hi\"", "greeting"}, {"two/lines", "one line"}, {"x", "y"}, {"last", "row"}}},
        {"UTF-8 with its byte-order mark, Japanese",
         "jp.csv",
         "\xEF\xBB\xBF" "犬,いぬ\n猫,ねこ\n鳥,とり\n魚,さかな\n",
         {{"犬", "いぬ"}, {"猫", "ねこ"}, {"鳥", "とり"}, {"魚", "さかな"}}},
        {"UTF-16 LE with its mark, tab-separated",
         "le.tsv",
         utf16le(u"犬\tdog\r\n猫\tcat\r\n鳥\tbird\r\n魚\tfish\r\n"),
         {{"犬", "dog"}, {"猫", "cat"}, {"鳥", "bird"}, {"魚", "fish"}}},
        {"UTF-16 BE with its mark",
         "be.csv",
         utf16le(u"a,1\nb,2\nc,3\nd,4\n", true),
         {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
        {"CP932",
         "sjis.csv",
         "\x8C\xA2,dog\n\x94\x4C,cat\n\x92\xB9,bird\n\x8B\x9B,fish\n",
         {{"犬", "dog"}, {"猫", "cat"}, {"鳥", "bird"}, {"魚", "fish"}}},
        {"a flashcard app's export: settings lines, tabs in a .csv, HTML",
         "export.csv",
         "#separator:tab\n#html:true\n#tags column:3\n"
         "<b>bold</b> &amp; <i>it</i>\tyes<br>no\ttag1\n"
         "<div>first</div><div>second</div>\t&lt;tag&gt;&nbsp;x\t\n"
         "<img src=\"owl.png\">\tfukurou\t\n"
         "[sound:bell.wav]\tkane\t\n",
         {{"bold & it", "yes no"}, {"first/second", "<tag> x"}, {"owl.png", "fukurou"}, {"bell.wav", "kane"}}},
        {"a header row naming the columns, comments, empty lines and lone cells",
         "header.csv",
         "Front,Back\n# a comment\n\none,1\nlonely\ntwo,2\n,no question\nno answer,\nthree,3\nfour,4\n",
         {{"one", "1"}, {"two", "2"}, {"three", "3"}, {"four", "4"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The question folder is emptied for each case, so the one file written gives the only
        // set.
        std::filesystem::remove_all(folder.path() / "questions");
        folder.write("questions/" + c.file, c.bytes);
        load_bank();
        ASSERT_EQ(set_count(), 1);
        EXPECT_EQ(rows(1), c.rows);
    }
}

// Upper-case names and extensions (B.csv, c.TSV) are read and sorted as lower case. notes.md gives
// no set. The picture folder "birds" comes after all the files, although its name sorts before
// "c".
TEST_F(CsvFiles, EveryKindOfFileTakesItsPlaceInNameOrder) {
    folder.write("questions/a.txt", sample_questions);
    folder.write("questions/B.csv", "1,one\n2,two\n3,three\n4,four\n");
    folder.write("questions/c.TSV", "1\tone\n2\ttwo\n3\tthree\n4\tfour\n");
    folder.write("questions/d.txt", sample_questions);
    folder.write("questions/notes.md", sample_questions);
    folder.write_picture("questions/birds/owl.png", 8, 8);
    load_bank();
    ASSERT_EQ(set_count(), 5);
    EXPECT_EQ(label(1), "a");
    EXPECT_EQ(label(2), "B");
    EXPECT_EQ(label(3), "c");
    EXPECT_EQ(label(4), "d");
    EXPECT_EQ(label(5), "birds");
}

// A file of three cards and an empty .tsv file are both skipped with the same message, and the
// later files still load.
TEST_F(CsvFiles, AFileThatGivesNoSetIsPassedOverWithAWord) {
    folder.write("questions/a.csv", "1,one\n2,two\n3,three\n");  // three cards are too few
    folder.write("questions/b.tsv", "");
    folder.write("questions/c.csv", "1,one\n2,two\n3,three\n4,four\n");
    folder.write("questions/d.txt", sample_questions);
    load_bank();
    ASSERT_EQ(set_count(), 2);
    EXPECT_EQ(label(1), "c");
    EXPECT_EQ(label(2), "d");
    EXPECT_NE(said.find("questions: a.csv: fewer than four cards, not used"), std::string::npos) << said;
    EXPECT_NE(said.find("questions: b.tsv: fewer than four cards, not used"), std::string::npos) << said;
}

// Unlike the empty .tsv above, an empty .txt file stops loading, so c.csv after it gives no set.
TEST_F(CsvFiles, AnEmptyTextFileStillEndsTheLoadingOfTheFilesAfterIt) {
    folder.write("questions/a.csv", "1,one\n2,two\n3,three\n4,four\n");
    folder.write("questions/b.txt", "");
    folder.write("questions/c.csv", "1,one\n2,two\n3,three\n4,four\n");
    load_bank();
    EXPECT_EQ(set_count(), 1);
    EXPECT_EQ(label(1), "a");
}

TEST_F(CsvFiles, LongCellsAndManyRowsAreCutToTheirLimits) {
    // One row of 400-character cells, then 1100 short rows: 1101 rows in all.
    std::string bytes = std::string(400, 'q') + "," + std::string(400, 'a') + "\n";
    for (int i = 0; i < 1100; ++i) bytes += "q" + std::to_string(i) + ",a" + std::to_string(i) + "\n";
    folder.write("questions/big.csv", bytes);
    load_bank();
    ASSERT_EQ(set_count(), 1);
    const question_bank::QuestionSet& set = question_bank::state.bank.set(1);
    // Only 1001 of the 1101 rows are kept.
    EXPECT_EQ(set.question_count, 1001);
    // The 400-character question is cut to 269 units.
    EXPECT_EQ(set.rows[0].question.size(), 269u);
    // Row 0 is the long row and row i + 1 is "q" + i, so the last kept row, 1000, is "q999".
    EXPECT_EQ(kit::to_utf8(set.rows[1000].question.c_str()), "q999");
    EXPECT_NE(said.find("questions: big.csv: more than 1001 cards, the first 1001 used"), std::string::npos) << said;
}

}  // namespace
