// Folder listings: the order the game's set numbers rest on, the patterns it
// searches with, and what counts as a folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/text16.h"
#include "platform/platform.h"
#include "temp_folder.h"

namespace {

// One listed entry. PrintTo makes gtest failure messages show folders with a trailing slash.
struct Found {
    std::string name;
    bool folder;
    bool operator==(const Found&) const = default;
    friend void PrintTo(const Found& f, std::ostream* os) { *os << f.name << (f.folder ? "/" : ""); }
};

// Runs one FindFirstFileW/FindNextFileW search and keeps the entries in the order the search
// returns them. The result is empty when FindFirstFileW finds nothing. The handle is closed at the
// end, and closing it must report 1.
std::vector<Found> list(const std::string& pattern) {
    std::vector<Found> found;
    WIN32_FIND_DATAW data;
    const std::u16string pattern16 = kit::from_utf8(pattern);
    HANDLE find = FindFirstFileW(pattern16.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return found;
    do {
        // Every entry whose attributes carry the directory bit is recorded as a folder.
        found.push_back({kit::to_utf8(data.cFileName), (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileW(find, &data));
    EXPECT_EQ(FindClose(find), 1);
    return found;
}

std::vector<std::string> names(const std::vector<Found>& found) {
    std::vector<std::string> out;
    for (const Found& f : found) out.push_back(f.name);
    return out;
}

class Listing : public ::testing::Test {
protected:
    void SetUp() override {
        // The names mix case, a leading '_', a full-width letter, a double suffix, a name with no
        // dot and a leading digit, so that both ordering and matching are exercised.
        for (const char* name : {"b.txt", "A.txt", "a.txt", "_c.txt", "Z.TXT", "ｂ.txt", "notes.txt.bak",
                                 "readme", "x.jpg", "Y.JPG", "z.Jpg", "1.txt"})
            folder.write(name, "x");
        std::filesystem::create_directory(folder / "sub");
        // A folder whose name ends in ".txt" makes the "*.txt" pattern also match a folder.
        std::filesystem::create_directory(folder / "Birds.txt");
        std::filesystem::create_directory_symlink("sub", folder / "linked");
        // This link points at a name that does not exist, yet it is still expected in every
        // listing.
        std::filesystem::create_symlink("missing", folder / "dangling.txt");
    }
    TempFolder folder;
};

// Worked order: "b.txt" and "Birds.txt" fold to "B.TXT" and "BIRDS.TXT". The second unit, '.'
// (0x2E), is below 'I' (0x49), so "b.txt" comes first. "1.txt" leads because '1' (0x31) is below
// 'A'.
TEST_F(Listing, SortsByUpperCaseUnitsThenExactName) {
    // Upper-case folding puts '_' (0x5F) after the letters and the
    // full-width letters last; "A.txt" and "a.txt" keep a fixed order.
    EXPECT_EQ(names(list(folder / "*.txt")),
              (std::vector<std::string>{"1.txt", "A.txt", "a.txt", "b.txt", "Birds.txt", "dangling.txt", "Z.TXT",
                                        "_c.txt", "ｂ.txt"}));
}

// '?' stands for exactly one unit, so "Birds.txt" and "_c.txt" drop out of "?.TXT" while the
// full-width "ｂ.txt" stays. "*.tx" finds nothing because the pattern has to cover the whole name.
TEST_F(Listing, PatternsMatchWithoutRegardToCase) {
    struct Case {
        const char* pattern;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"*.JPG", {"x.jpg", "Y.JPG", "z.Jpg"}},
        {"*.jpg", {"x.jpg", "Y.JPG", "z.Jpg"}},
        {"?.TXT", {"1.txt", "A.txt", "a.txt", "b.txt", "Z.TXT", "ｂ.txt"}},
        {"*.bak", {"notes.txt.bak"}},
        {"read*", {"readme"}},
        {"*me", {"readme"}},
        {"*.t*t", {"1.txt", "A.txt", "a.txt", "b.txt", "Birds.txt", "dangling.txt", "Z.TXT", "_c.txt", "ｂ.txt"}},
        {"*.lnk", {}},
        {"*.tx", {}},
    };
    // The streamed pattern names the failing case.
    for (const Case& c : cases) EXPECT_EQ(names(list(folder / c.pattern)), c.expected) << c.pattern;
}

// Neither "." nor ".." appears. "linked" counts as a folder through its link to "sub", while
// "dangling.txt" does not. "notes.txt.bak" falls between "linked" and "readme" because L < N < R.
TEST_F(Listing, MarksFoldersThroughLinksAndSkipsDotEntries) {
    EXPECT_EQ(list(folder / "*"), (std::vector<Found>{{"1.txt", false},
                                                      {"A.txt", false},
                                                      {"a.txt", false},
                                                      {"b.txt", false},
                                                      {"Birds.txt", true},
                                                      {"dangling.txt", false},
                                                      {"linked", true},
                                                      {"notes.txt.bak", false},
                                                      {"readme", false},
                                                      {"sub", true},
                                                      {"x.jpg", false},
                                                      {"Y.JPG", false},
                                                      {"z.Jpg", false},
                                                      {"Z.TXT", false},
                                                      {"_c.txt", false},
                                                      {"ｂ.txt", false}}));
}

// A name that is not UTF-8 is listed in its place, each stray byte a unit
// that shows as a replacement character and leads back to the file.
TEST_F(Listing, ListsNamesThatAreNotUtf8WithTheirBytesKept) {
    folder.write("bad\xff\xfe.txt", "inside");
    folder.write("日本史の年号.txt", "x");
    std::vector<std::u16string> listed;
    WIN32_FIND_DATAW data;
    const std::u16string pattern = kit::from_utf8(folder / "*.txt");
    HANDLE find = FindFirstFileW(pattern.c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    do listed.emplace_back(data.cFileName);
    while (FindNextFileW(find, &data));
    FindClose(find);
    const std::u16string bad = u"bad\xDCFF\xDCFE.txt";
    // There are nine ".txt" entries from SetUp plus the two written here. The bad name sits at
    // index 4 because "B.TXT" < "BAD…" ('.' < 'A') and "BAD…" < "BIRDS.TXT" ('A' < 'I').
    ASSERT_EQ(listed.size(), 11u);
    EXPECT_EQ(listed[4], bad);
    EXPECT_EQ(kit::to_utf8(bad), "bad\uFFFD\uFFFD.txt");

    // The path is built from the listed units, not from their UTF-8 form, so the escape units lead
    // back to the original bytes.
    const std::u16string path = kit::from_utf8(folder.path()) + u"/" + bad;
    const int file = FileRead_open(path.c_str());
    ASSERT_GT(file, 0);
    char16_t line[16];
    // The six units of "inside" come back even though the file has no line feed.
    EXPECT_EQ(FileRead_gets(line, 16, file), 6);
    EXPECT_EQ(std::u16string(line), u"inside");
    FileRead_close(file);
}

// Four cases give the invalid handle: no match, a missing folder, a trailing slash with no name,
// and the empty string. A null pattern does too.
TEST(ListingErrors, NothingToListGivesAnInvalidHandle) {
    TempFolder folder;
    folder.write("only.png", "x");
    WIN32_FIND_DATAW data;
    const std::u16string base = kit::from_utf8(folder.path());
    for (const std::u16string& pattern : {base + u"/*.txt", base + u"/missing/*", base + u"/", std::u16string()})
        EXPECT_EQ(FindFirstFileW(pattern.c_str(), &data), INVALID_HANDLE_VALUE) << kit::to_utf8(pattern);
    EXPECT_EQ(FindFirstFileW(nullptr, &data), INVALID_HANDLE_VALUE);
}

// The only match fills data in FindFirstFileW, so the first FindNextFileW already reports the end.
// After FindClose the handle is stale: searching on it gives 0, and closing it again gives 0.
TEST(ListingErrors, HandlesEndCleanlyAndAreClosedOnce) {
    TempFolder folder;
    folder.write("one.txt", "x");
    WIN32_FIND_DATAW data;
    const std::u16string pattern = kit::from_utf8(folder / "*.txt");
    HANDLE find = FindFirstFileW(pattern.c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_EQ(FindNextFileW(find, &data), 0);
    EXPECT_EQ(kit::to_utf8(data.cFileName), "one.txt");  // an ended search leaves the record alone
    EXPECT_EQ(FindClose(find), 1);
    EXPECT_EQ(FindNextFileW(find, &data), 0);
    EXPECT_EQ(FindClose(find), 0);
    EXPECT_EQ(FindClose(INVALID_HANDLE_VALUE), 0);
}

}  // namespace
