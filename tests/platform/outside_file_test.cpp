// Files from outside the program: only regular files are read, nothing
// waits on a named pipe, a reader takes a bounded start of a huge file, and
// names that are not UTF-8 survive the trip into the program and back.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "kit/kit.h"
#include "kit/outside_file.h"
#include "kit/text16.h"
#include "platform/platform.h"
#include "temp_folder.h"

namespace {

enum class Kind { regular, missing, folder, named_pipe, link_loop, device, link_to_regular };

struct OutsideCase {
    const char* name;
    Kind kind;
    bool readable;
};

// Makes `name` in the folder the kind of thing the case asks for.
std::string make(const TempFolder& folder, Kind kind) {
    const std::string path = folder / "entry.txt";
    switch (kind) {
    case Kind::regular: folder.write("entry.txt", std::string(244, 'x')); break;
    case Kind::missing: break;
    case Kind::folder: std::filesystem::create_directory(path); break;
    case Kind::named_pipe: EXPECT_EQ(mkfifo(path.c_str(), 0600), 0); break;
    case Kind::link_loop:
        std::filesystem::create_symlink("loop.txt", path);
        std::filesystem::create_symlink("entry.txt", folder / "loop.txt");
        break;
    case Kind::device: std::filesystem::create_symlink("/dev/zero", path); break;
    case Kind::link_to_regular:
        folder.write("real.txt", std::string(244, 'x'));
        std::filesystem::create_symlink("real.txt", path);
        break;
    }
    return path;
}

class OutsideFiles : public ::testing::TestWithParam<OutsideCase> {};

// Every reader refuses what is not a regular file, at once: a named pipe
// with no writer would otherwise hold the program for good.
TEST_P(OutsideFiles, OnlyRegularFilesAreReadAndNothingWaits) {
    const OutsideCase& c = GetParam();
    TempFolder folder;
    const std::string path = make(folder, c.kind);
    const std::u16string path16 = kit::name_from_bytes(path);

    const int fd = kit::open_outside_file(path);
    EXPECT_EQ(fd >= 0, c.readable);
    if (fd >= 0) close(fd);

    std::array<char, 300> buffer{};
    const kit::OutsideRead read = kit::read_outside_file(path, buffer.data(), buffer.size());
    EXPECT_EQ(read.opened, c.readable);
    EXPECT_EQ(read.size, c.readable ? 244u : 0u);
    EXPECT_FALSE(read.cut);

    const int text = FileRead_open(path16.c_str());
    EXPECT_EQ(text > 0, c.readable);
    if (text > 0) FileRead_close(text);

    std::array<char, 244> record{};
    // Only a name that leads to nothing is "no file yet"; anything else standing
    // there is a file the game must not treat as absent and write over.
    const ExactRead expected = c.readable               ? ExactRead::exact
                               : c.kind == Kind::missing ? ExactRead::missing
                                                         : ExactRead::unreadable;
    EXPECT_EQ(read_exact_file(path16.c_str(), record.data(), record.size()), expected);
    EXPECT_EQ(read.absent, c.kind == Kind::missing);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, OutsideFiles,
    ::testing::Values(OutsideCase{"regular_file", Kind::regular, true},
                      OutsideCase{"missing", Kind::missing, false},
                      OutsideCase{"folder", Kind::folder, false},
                      OutsideCase{"named_pipe", Kind::named_pipe, false},
                      OutsideCase{"link_loop", Kind::link_loop, false},
                      OutsideCase{"device", Kind::device, false},
                      OutsideCase{"link_to_a_regular_file", Kind::link_to_regular, true}),
    [](const ::testing::TestParamInfo<OutsideCase>& info) { return std::string(info.param.name); });

TEST(OutsideRead, TakesAtMostTheLimitAndSaysWhenThereWasMore) {
    TempFolder folder;
    const std::string path = folder.write("ten.txt", "0123456789");
    struct Limit {
        size_t limit;
        size_t size;
        bool cut;
    };
    for (const Limit& l : {Limit{4, 4, true}, Limit{10, 10, false}, Limit{11, 10, false}, Limit{0, 0, true}}) {
        std::array<char, 16> buffer{};
        const kit::OutsideRead fixed = kit::read_outside_file(path, buffer.data(), l.limit);
        std::string grown;
        const kit::OutsideRead growing = kit::read_outside_file(path, l.limit, grown);
        for (const kit::OutsideRead& r : {fixed, growing}) {
            EXPECT_TRUE(r.opened);
            EXPECT_EQ(r.size, l.size) << "limit " << l.limit;
            EXPECT_EQ(r.cut, l.cut) << "limit " << l.limit;
        }
        EXPECT_EQ(std::string(buffer.data(), l.size), std::string("0123456789").substr(0, l.size));
        EXPECT_EQ(grown, std::string("0123456789").substr(0, l.size));
    }
}

struct NameCase {
    const char* bytes;
    std::u16string name;
};

// Valid UTF-8 decodes as always; every byte of a stray sequence becomes one
// unit U+DC00 + byte, which path_bytes turns back into exactly that byte.
TEST(OutsideNames, BytesThatAreNotUtf8RoundTripThroughTheProgramsText) {
    const NameCase cases[] = {
        {"plain.txt", u"plain.txt"},
        {"日本.txt", u"日本.txt"},
        {"\xF0\x9F\x8E\xB0.png", u"\U0001F3B0.png"},
        {"bad\xFF\xFE.txt", u"bad\xDCFF\xDCFE.txt"},
        {"cut\xE3\x81", u"cut\xDCE3\xDC81"},
        {"cut\xE3\x81x", u"cut\xDCE3\xDC81x"},
        {"latin1 caf\xE9.txt", u"latin1 caf\xDCE9.txt"},
        {"surrogate\xED\xA0\x80", u"surrogate\xDCED\xDCA0\xDC80"},
        {"overlong\xC0\xAF", u"overlong\xDCC0\xDCAF"},
    };
    for (const NameCase& c : cases) {
        const std::u16string name = kit::name_from_bytes(c.bytes);
        EXPECT_EQ(name, c.name) << c.bytes;
        EXPECT_EQ(kit::path_bytes(name), c.bytes);
    }
    // A real pair whose low half lies in the escape range stays a character.
    EXPECT_EQ(kit::path_bytes(u"\xD83C\xDCB0"), "\xF0\x9F\x82\xB0");
}

}  // namespace
