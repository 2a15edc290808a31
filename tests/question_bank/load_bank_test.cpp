// Building the bank from a question folder: which files and folders become
// sets, in which order, under which labels, and where the folder is found.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "bank_fixture.h"
#include "core/assets.h"

namespace {

using namespace bank_test;
using question_bank::state;

std::string label(int set_number) { return utf8(state.bank.set(set_number).set_label); }
std::string question(int set_number, int row) { return utf8(state.bank.set(set_number).rows[row].question); }
std::string answer(int set_number, int row) { return utf8(state.bank.set(set_number).rows[row].answer); }

void put32(std::string& out, uint32_t v) {
    for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
}

// A Windows shell link holding only a local base path, laid out as the
// published shell-link format has it: a 76-byte header, then LinkInfo with a
// VolumeID and the ANSI path, then the terminal block.
std::string shell_link(const std::string& local_path) {
    std::string link;
    put32(link, 0x4C);  // HeaderSize
    link += std::string("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);  // LinkCLSID
    put32(link, 0x02);  // LinkFlags: HasLinkInfo
    put32(link, 0x10);  // FileAttributes: a folder
    link += std::string(24, '\0');  // creation, access and write times
    put32(link, 0);     // FileSize
    put32(link, 0);     // IconIndex
    put32(link, 1);     // ShowCommand: normal
    link += std::string(12, '\0');  // HotKey, reserved

    const uint32_t header = 0x1C;
    const uint32_t volume_size = 0x11;  // four fields and an empty label
    const uint32_t path_offset = header + volume_size;
    const uint32_t suffix_offset = path_offset + static_cast<uint32_t>(local_path.size()) + 1;
    put32(link, suffix_offset + 1);  // LinkInfoSize
    put32(link, header);
    put32(link, 0x01);               // VolumeIDAndLocalBasePath
    put32(link, header);             // VolumeIDOffset
    put32(link, path_offset);        // LocalBasePathOffset
    put32(link, 0);                  // CommonNetworkRelativeLinkOffset
    put32(link, suffix_offset);      // CommonPathSuffixOffset
    put32(link, volume_size);
    put32(link, 3);                  // DriveType: fixed
    put32(link, 0x1234ABCD);         // DriveSerialNumber
    put32(link, 0x10);               // VolumeLabelOffset
    link += '\0';                    // empty label
    link += local_path + '\0';
    link += '\0';                    // empty CommonPathSuffix
    put32(link, 0);                  // TerminalBlock
    return link;
}

// Lines of a sample file, in UTF-16 LE when it starts with its byte-order mark.
int line_count(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.rfind("\xFF\xFE", 0) != 0) return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
    int lines = 0;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) lines += bytes[i] == '\n' && bytes[i + 1] == 0;
    return lines;
}

class LoadBank : public BankTest {};

TEST_F(LoadBank, TextSetsInListingOrderThenMediaFolders) {
    write("questions/b.txt", pairs(3));
    write("questions/A.txt", pairs(2));
    write("questions/notes.md", pairs(2));
    write("questions/zoo/owl.jpg", "");
    write("questions/Birds/owl.jpg", "");
    write("questions/Birds/Swan.PNG", "");
    write("questions/Birds/call.wav", "");
    write("questions/Birds/about.txt", pairs(1));
    write("questions/texts/only.txt", pairs(1));
    question_bank::load_question_bank();

    ASSERT_EQ(state.bank.set_count, 4);
    EXPECT_EQ(utf8(state.question_folder), "questions");
    EXPECT_EQ(label(1), "A");
    EXPECT_EQ(state.bank.set(1).question_count, 2);
    EXPECT_EQ(label(2), "b");
    EXPECT_EQ(state.bank.set(2).question_count, 3);
    // Folders in case-insensitive order; one with only text files is no set.
    EXPECT_EQ(label(3), "Birds");
    EXPECT_EQ(label(4), "zoo");
    ASSERT_EQ(state.bank.set(3).question_count, 3);
    // jpg, then png, then wav; the upper-case extension is not cut.
    EXPECT_EQ(question(3, 0), "Birds/owl.jpg");
    EXPECT_EQ(answer(3, 0), "owl");
    EXPECT_EQ(question(3, 1), "Birds/Swan.PNG");
    EXPECT_EQ(answer(3, 1), "Swan.PNG");
    EXPECT_EQ(question(3, 2), "Birds/call.wav");
    EXPECT_EQ(answer(3, 2), "call");
    EXPECT_EQ(utf8(state.filler_words[25]), "お茶の水");
}

TEST_F(LoadBank, TheSampleQuestionsLoadInEveryEncodingTheyUse) {
    fs::remove("questions");
    fs::copy(fs::path(REELWISE_SOURCE_DIR) / "content" / "questions", "questions");
    int files = 0;
    for (const auto& entry : fs::directory_iterator("questions")) files += entry.path().extension() == ".txt";
    question_bank::load_question_bank();

    ASSERT_GT(files, 0);
    ASSERT_EQ(state.bank.set_count, files);
    for (int set = 1; set <= files; ++set) {
        const question_bank::QuestionSet& s = state.bank.set(set);
        EXPECT_EQ(s.question_count, line_count(fs::path("questions") / utf8(state.listed_names[set - 1])) / 2)
            << label(set);
        for (int row = 0; row < s.question_count; ++row) {
            for (const std::u16string_view text : {std::u16string_view(s.rows[row].question.text),
                                                   std::u16string_view(s.rows[row].answer.text)}) {
                EXPECT_FALSE(text.empty()) << label(set) << " row " << row;
                // No byte-order mark, replacement character or stray carriage return.
                EXPECT_EQ(text.find_first_of(u"\uFEFF\uFFFD\r"), std::u16string_view::npos)
                    << label(set) << " row " << row;
            }
        }
    }
}

// Rows keep only the texts their files hold: a few short files take a few
// kilobytes, not room for the longest text in every row (27 MB for 25 sets
// of 1010 rows), while a long line still keeps its 269 units.
TEST_F(LoadBank, TheRowsTakeWhatTheFilesHold) {
    write("questions/a.txt", pairs(300));
    write("questions/b.txt", std::string(400, 'x') + "\nlong\n" + pairs(4));
    question_bank::load_question_bank();

    ASSERT_EQ(state.bank.set_count, 2);
    EXPECT_EQ(question(1, 299), "q299");
    EXPECT_EQ(answer(1, 299), "a299");
    EXPECT_EQ(question(2, 0), std::string(269, 'x'));
    EXPECT_EQ(answer(2, 4), "q3");   // the cut line's rest shifted the pairing
    EXPECT_LE(state.row_texts.units_held() * sizeof(char16_t), 64u * 1024);
    EXPECT_LT(sizeof(question_bank::QuestionBank), 1u << 20);
}

TEST_F(LoadBank, TheFirstBadFileEndsTheTextSetsButMediaSetsFollow) {
    write("questions/1.txt", pairs(2));
    write("questions/2.txt", "");
    write("questions/3.txt", pairs(2));
    write("questions/pics/a.png", "");
    write("questions/snd/a.wav", "");
    question_bank::load_question_bank();

    ASSERT_EQ(state.bank.set_count, 3);
    EXPECT_EQ(label(1), "1");
    EXPECT_EQ(label(2), "pics");
    EXPECT_EQ(label(3), "snd");
    EXPECT_EQ(state.bank.set(3).question_count, 1);
    EXPECT_EQ(state.bank.set(4).question_count, 0);
}

TEST_F(LoadBank, ThirtyFilesGiveTwentyFiveSetsAndNoMediaSet) {
    for (int i = 0; i < 30; ++i) write("questions/f" + std::to_string(100 + i) + ".txt", pairs(1));
    write("questions/pics/a.png", "");
    question_bank::load_question_bank();

    EXPECT_EQ(state.listed_count, 30);
    EXPECT_EQ(state.bank.set_count, 25);
    EXPECT_EQ(label(25), "f124");
    EXPECT_EQ(utf8(state.listed_names[29]), "f129.txt");
}

TEST_F(LoadBank, MediaFilesBeyondTheLimitsAreLeftOut) {
    // 1000 rows at most, jpg first; a reference too long for its row is skipped.
    for (int i = 0; i < 998; ++i) write("questions/many/" + std::to_string(10000 + i) + ".jpg", "");
    for (const char* name : {"x.png", "y.png", "z.png", "w.wav"}) write(std::string("questions/many/") + name, "");
    const std::string folder(150, 'd');
    write("questions/" + folder + "/short.jpg", "");
    write("questions/" + folder + "/" + std::string(120, 'f') + ".jpg", "");
    question_bank::load_question_bank();

    ASSERT_EQ(state.bank.set_count, 2);
    EXPECT_EQ(state.bank.set(1).question_count, 1);
    EXPECT_EQ(answer(1, 0), "short");
    EXPECT_EQ(state.bank.set(2).question_count, 1000);
    EXPECT_EQ(answer(2, 998), "x");
    EXPECT_EQ(answer(2, 999), "y");
}

TEST_F(LoadBank, LabelsKeepThreeFullWidthOrSixNarrowUnits) {
    const struct {
        const char16_t* name;
        const char* label;
    } cases[] = {
        {u"日本史の年号.txt", "日本史"},
        {u"History.txt", "Histor"},
        {u"ab.txt", "ab"},
        {u"data.txt.txt", "data"},
        {u"Notes.TXT", "Notes."},  // the cut is case-sensitive
        {u"", ""},
    };
    for (const auto& c : cases) {
        FixedText<question_bank::name_size> made;
        question_bank::make_set_label(c.name, made);
        EXPECT_EQ(utf8(made), c.label) << utf8(c.name);
    }
}

TEST_F(LoadBank, LabelsMeasureInTheMinchoFace) {
    const int font = CreateFontToHandle(u"ＭＳ 明朝", 24, 8, 2, 0);
    if (font < 0) GTEST_SKIP() << "no Japanese face on this machine";
    core::assets.mincho_24 = font;
    state.measure_text = GetDrawStringWidthToHandle;
    FixedText<question_bank::name_size> wide, narrow;
    question_bank::make_set_label(u"日本史の年号.txt", wide);
    question_bank::make_set_label(u"History.txt", narrow);
    core::assets.mincho_24 = -1;
    DeleteFontToHandle(font);
    EXPECT_EQ(utf8(wide), "日本史");
    EXPECT_EQ(utf8(narrow), "Histor");
}

TEST_F(LoadBank, TheFirstShortcutInQuestionsNamesTheFolder) {
    write("stash/one/a.txt", pairs(4));
    write("stash/two/b.txt", pairs(5));
    write("questions/local.txt", pairs(1));
    fs::create_directory_symlink("../stash/two", "questions/b second.lnk");
    write("questions/A first.lnk", shell_link("stash\\one"));
    question_bank::load_question_bank();

    EXPECT_EQ(utf8(state.question_folder), "stash/one");
    ASSERT_EQ(state.bank.set_count, 1);
    EXPECT_EQ(label(1), "a");
    EXPECT_EQ(state.bank.set(1).question_count, 4);

    question_bank::reset();
    fs::remove("questions/A first.lnk");
    question_bank::load_question_bank();
    EXPECT_EQ(state.bank.set(1).question_count, 5);
}

TEST_F(LoadBank, AnUnresolvableShortcutFallsBackToQuestions) {
    write("questions/local.txt", pairs(2));
    write("questions/broken.lnk", "not a shell link");
    question_bank::load_question_bank();

    EXPECT_EQ(utf8(state.question_folder), "questions");
    ASSERT_EQ(state.bank.set_count, 1);
    EXPECT_EQ(state.bank.set(1).question_count, 2);
}

TEST_F(LoadBank, NoQuestionFolderLeavesTheBankEmpty) {
    fs::remove("questions");
    question_bank::load_question_bank();
    EXPECT_EQ(state.bank.set_count, 0);
}

TEST_F(LoadBank, ListFilesWritesFromFirstIndexWithOrWithoutTheFolder) {
    write("questions/a.JPG", "");
    write("questions/b.jpg", "");
    write("questions/c.jpeg", "");
    FixedText<question_bank::name_size> slots[4];
    EXPECT_EQ(question_bank::list_files(u"questions", u"jpg", 4, true, 1, slots), 3);
    EXPECT_EQ(utf8(slots[0]), "");
    EXPECT_EQ(utf8(slots[1]), "questions/a.JPG");
    EXPECT_EQ(utf8(slots[2]), "questions/b.jpg");
    EXPECT_EQ(question_bank::list_files(u"questions", u"jpg", 1, false, -5, slots), 1);
    EXPECT_EQ(utf8(slots[0]), "a.JPG");
    EXPECT_EQ(question_bank::list_files(u"questions", u"png", 4, false, 2, slots), 2);
}

}  // namespace
