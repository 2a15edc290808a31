// Question folders as learners may leave them: a named pipe among the files,
// a huge file, names that are not UTF-8, thousands of files. Loading never
// waits, a huge file gives its first pairs, and every name is kept.
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "bank_fixture.h"
#include "kit/outside_file.h"

namespace {

using namespace bank_test;
using question_bank::state;

std::u16string label(int set_number) { return state.bank.set(set_number).set_label.text; }

std::string utf16le(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

class OutsideInput : public BankTest {
protected:
    // A file that starts with `start` and is padded with zero bytes to `size`.
    static void write_huge(const fs::path& path, const std::string& start, uintmax_t size) {
        write(path, start);
        fs::resize_file(path, size);
    }
};

TEST_F(OutsideInput, ANamedPipeAmongTheFilesEndsTheTextSetsWithoutWaiting) {
    write("questions/1.txt", pairs(2));
    ASSERT_EQ(mkfifo("questions/2.txt", 0600), 0);
    write("questions/3.txt", pairs(2));
    fs::create_directories("questions/pics");
    ASSERT_EQ(mkfifo("questions/pics/b.png", 0600), 0);
    question_bank::load_question_bank();

    // Like any file that cannot be read: the sets before it stay and media sets follow.
    ASSERT_EQ(state.bank.set_count, 2);
    EXPECT_EQ(label(1), u"1");
    EXPECT_EQ(label(2), u"pics");
    EXPECT_EQ(utf8(state.bank.set(2).rows[0].question), "pics/b.png");
}

// 100 MB in either encoding: the first 1001 pairs load, and so does the file after it.
TEST_F(OutsideInput, AHugeFileGivesItsFirstPairsAndTheNextFileStillLoads) {
    const std::string text = pairs(1100);
    write_huge("questions/1 utf16.txt", utf16le(text), uintmax_t{100} << 20);
    write_huge("questions/2 utf8.txt", text, uintmax_t{100} << 20);
    write("questions/3.txt", pairs(4));
    question_bank::load_question_bank();

    ASSERT_EQ(state.bank.set_count, 3);
    for (int set = 1; set <= 2; ++set) {
        EXPECT_EQ(state.bank.set(set).question_count, question_bank::max_text_pairs) << set;
        EXPECT_EQ(utf8(state.bank.set(set).rows[1000].answer), "a1000") << set;
    }
    EXPECT_EQ(state.bank.set(3).question_count, 4);
}

// Each stray byte is one unit that shows as a replacement character; the
// set's file, folder and pictures are still found through the kept bytes.
TEST_F(OutsideInput, NamesThatAreNotUtf8AreShownAndLoaded) {
    write("questions/caf\xE9.txt", pairs(3));
    write("questions/\xE9t\xE9/\xFF.png", "");
    question_bank::load_question_bank();

    ASSERT_EQ(state.bank.set_count, 2);
    EXPECT_EQ(label(1), u"caf\xDCE9");
    EXPECT_EQ(state.bank.set(1).question_count, 3);
    EXPECT_EQ(label(2), u"\xDCE9t\xDCE9");
    const std::u16string reference = state.bank.set(2).rows[0].question.text;
    EXPECT_EQ(reference, u"\xDCE9t\xDCE9/\xDCFF.png");
    EXPECT_TRUE(fs::exists(kit::path_bytes(u"questions/" + reference)));
    EXPECT_EQ(utf8(label(1).c_str()), "caf\uFFFD");
}

TEST_F(OutsideInput, TenThousandFilesGiveTheFirstHundredNamesAndTwentyFiveSets) {
    for (int i = 0; i < 10000; ++i) write("questions/" + std::to_string(10000 + i) + ".txt", pairs(1));
    question_bank::load_question_bank();

    EXPECT_EQ(state.listed_count, question_bank::max_listed_files);
    EXPECT_EQ(utf8(state.listed_names[99]), "10099.txt");
    EXPECT_EQ(state.bank.set_count, question_bank::max_sets);
    EXPECT_EQ(label(25), u"10024");
}

}  // namespace
