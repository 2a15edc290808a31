// Shortcut resolution: hand-made Windows shell links, symbolic links named
// like shortcuts, and everything that must give the empty result.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "kit/text16.h"
#include "platform/platform.h"
#include "platform/shell_link.h"
#include "temp_folder.h"

namespace {

constexpr size_t path_capacity = 260;

// The resolved target as UTF-8, or "(none)" when resolution failed (the
// buffer must then be empty).
std::string resolve(const std::string& path, size_t cap = path_capacity) {
    char16_t target[path_capacity + 1];
    std::fill(std::begin(target), std::end(target), u'#');
    const std::u16string path16 = kit::from_utf8(path);
    if (!resolve_shortcut(path16.c_str(), target, cap)) {
        EXPECT_EQ(target[0], 0) << path;
        return "(none)";
    }
    return kit::to_utf8(target);
}

TEST(Shortcut, ReadsTheLocalPathOfAShellLink) {
    TempFolder folder;
    struct Case {
        const char* label;
        std::string bytes;
        const char* expected;
    };
    const Case cases[] = {
        // 表 and ソ end in byte 0x5C, which is not a backslash in CP932.
        {"ansi, code page 932", shell_link::make("C:\\\x95\x5C\\\x83\x5C\x83\x74\x83\x67"), "C:/表/ソフト"},
        {"unicode path wins over the ansi one", shell_link::make("C:\\??", u"D:\\学習\\問題"), "D:/学習/問題"},
        {"base path and common suffix", shell_link::make("C:\\Base", {}, "Sub"), "C:/Base/Sub"},
        {"a path as written", shell_link::make("/srv/questions"), "/srv/questions"},
    };
    for (const Case& c : cases) EXPECT_EQ(resolve(folder.write("q.lnk", c.bytes)), c.expected) << c.label;
}

TEST(Shortcut, SymbolicLinkNamedLikeAShortcutGivesItsTarget) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "real");
    std::filesystem::create_directory_symlink("../real", folder / "Q.LNK");
    std::filesystem::create_directory_symlink(folder / "real", folder / "abs.lnk");
    std::filesystem::create_directory_symlink("real", folder / "plain");
    std::filesystem::create_symlink("gone", folder / "dangling.lnk");
    EXPECT_EQ(resolve(folder / "Q.LNK"), folder / "../real");
    EXPECT_EQ(resolve(folder / "abs.lnk"), folder / "real");
    EXPECT_EQ(resolve(folder / "plain"), "(none)");
    // The target is handed on as written; the listing of a missing folder
    // then simply finds nothing.
    EXPECT_EQ(resolve(folder / "dangling.lnk"), folder / "gone");
}

TEST(Shortcut, AnythingElseGivesTheEmptyResult) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "folder.lnk");
    const std::string link = shell_link::make("C:\\Questions");
    std::string not_a_link = link;
    not_a_link[0] = 0x4D;  // wrong header size
    EXPECT_EQ(resolve(folder.write("text.lnk", "just some text\n")), "(none)");
    EXPECT_EQ(resolve(folder.write("empty.lnk", "")), "(none)");
    EXPECT_EQ(resolve(folder.write("bad.lnk", not_a_link)), "(none)");
    EXPECT_EQ(resolve(folder / "folder.lnk"), "(none)");
    EXPECT_EQ(resolve(folder / "missing.lnk"), "(none)");
    // A target that does not fit is not cut into some other path.
    EXPECT_EQ(resolve(folder.write("long.lnk", link), 12), "(none)");
    EXPECT_EQ(resolve(folder.write("fits.lnk", link), 13), "C:/Questions");
}

TEST(Shortcut, CorruptShellLinksNeverCrash) {
    TempFolder folder;
    const std::string link = shell_link::make("C:\\\x8A\x77\\\x8F\x4B", u"C:\\学習");
    // Every truncation: too short for its LinkInfo means no path.
    const size_t link_info_end = link.size() - 4;
    for (size_t size = 0; size < link_info_end; ++size)
        EXPECT_EQ(resolve(folder.write("cut.lnk", link.substr(0, size))), "(none)") << size;
    // Random damage: any answer is fine as long as it is a clean one.
    std::mt19937 random(12345);
    for (int round = 0; round < 150; ++round) {
        std::string damaged = link;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < flips; ++k)
            damaged[random() % damaged.size()] = static_cast<char>(random() & 0xFF);
        const std::string result = resolve(folder.write("damaged.lnk", damaged));
        EXPECT_FALSE(result.empty()) << round;
    }
}

}  // namespace
