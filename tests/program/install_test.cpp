// The installed game: `cmake --install` into a scratch prefix lays out the
// program, its data, the desktop entry, the icons and the manual page; the
// installed program runs from anywhere and keeps the learner's files in a
// folder of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr size_t save_size = 273904;

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

uint32_t big_endian(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(bytes[at + k]);
    return v;
}

class Installed : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "rw_install_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // The title, the hub, then Backspace until the hub takes it.
        std::ofstream(root / "keys.input") << "130 down RETURN\n132 up RETURN\n260 down BACK\n262 up BACK\n"
                                              "300 down BACK\n302 up BACK\n340 down BACK\n342 up BACK\n";
        const std::string install = std::string("'") + REELWISE_CMAKE + "' --install '" + REELWISE_BUILD_DIR +
                                    "' --prefix '" + prefix().string() + "' > '" + (root / "install.log").string() +
                                    "' 2>&1";
        ASSERT_EQ(std::system(install.c_str()), 0) << read_bytes(root / "install.log");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path prefix() const { return root / "prefix"; }
    fs::path data() const { return prefix() / "share/reelwise"; }

    // Starts the installed program from the scratch folder with HOME (and
    // XDG_DATA_HOME when given) set; true when it ran to its exit screen.
    bool play(const fs::path& home, const std::string& data_home = "") {
        fs::create_directories(home);
        const std::string env = "env -u XDG_DATA_HOME HOME='" + home.string() + "' " +
                                (data_home.empty() ? "" : "XDG_DATA_HOME='" + data_home + "' ") +
                                "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";
        const std::string command = "cd '" + root.string() + "' && " + env + "timeout 600 '" +
                                    (prefix() / "bin/reelwise").string() +
                                    "' --headless --screen 1024x768 --frames 600 --input keys.input --trace trace.tsv > /dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return false;
        const std::string trace = read_bytes(root / "trace.tsv");
        return trace.find("system/menupad01.png") != std::string::npos &&
               trace.find("Save completed.") != std::string::npos;
    }

    fs::path root;
};

TEST_F(Installed, LaysOutTheProgramDataDesktopEntryIconsAndManual) {
    EXPECT_EQ(access((prefix() / "bin/reelwise").c_str(), X_OK), 0);
    for (const char* file : {"system/sys.txt", "system/menupad01.png", "system/icon.png", "questions/Maths.txt"})
        EXPECT_TRUE(fs::is_regular_file(data() / file)) << file;
    EXPECT_TRUE(fs::is_directory(data() / "bgm"));
    EXPECT_TRUE(fs::is_directory(data() / "img"));
    EXPECT_FALSE(fs::exists(data() / "system/save_rwz.dat"));
    EXPECT_FALSE(fs::exists(data() / "reelwise.desktop"));

    const std::string entry = read_bytes(prefix() / "share/applications/reelwise.desktop");
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nExec=reelwise\n", "\nIcon=reelwise\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    // One icon design at every size a desktop asks for; at 64 pixels it is
    // the window's own picture.
    for (uint32_t size : {16u, 24u, 32u, 48u, 64u, 128u, 256u}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::string icon = read_bytes(prefix() / "share/icons/hicolor" / name / "apps/reelwise.png");
        ASSERT_GE(icon.size(), 24u) << name;
        EXPECT_EQ(icon.substr(0, 8), "\x89PNG\r\n\x1a\n") << name;
        EXPECT_EQ(big_endian(icon, 16), size) << name;
        EXPECT_EQ(big_endian(icon, 20), size) << name;
    }
    EXPECT_EQ(read_bytes(prefix() / "share/icons/hicolor/64x64/apps/reelwise.png"),
              read_bytes(data() / "system/icon.png"));
    // The software centre's description, the manual page, the licence and history.
    const std::string metainfo = read_bytes(prefix() / "share/metainfo/example.reelwise.Reelwise.metainfo.xml");
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">reelwise.desktop</launchable>"), std::string::npos);
    for (const char* file : {"share/man/man6/reelwise.6.gz", "share/doc/reelwise/copyright",
                             "share/doc/reelwise/changelog.gz"})
        EXPECT_TRUE(fs::is_regular_file(prefix() / file)) << file;
}

TEST_F(Installed, KeepsTheLearnersFilesInTheirDataHomeSeededOnTheFirstStart) {
    const fs::path home = root / "home";
    ASSERT_TRUE(play(home));
    const fs::path own = home / ".local/share/reelwise";
    EXPECT_EQ(fs::file_size(own / "system/save_rwz.dat"), save_size);
    EXPECT_EQ(fs::file_size(own / "system/save_gk.dat"), 244u);
    // The samples are the learner's own copies; the pictures and sounds link to the installation.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(own / "questions/Maths.txt")));
    EXPECT_TRUE(fs::is_directory(own / "bgm"));
    EXPECT_TRUE(fs::is_directory(own / "img"));
    EXPECT_EQ(fs::read_symlink(own / "system/menupad01.png"), fs::canonical(data() / "system/menupad01.png"));
    EXPECT_FALSE(fs::exists(data() / "system/save_rwz.dat"));

    // Later starts keep what the learner changed: no sample comes back, their
    // own settings file stays, and the save is read and written again.
    fs::remove(own / "questions/Maths.txt");
    fs::remove(own / "system/sys.txt");
    std::ofstream(own / "system/sys.txt") << "My game\n beta\nhttps://example.org/\n";
    const auto saved = fs::last_write_time(own / "system/save_rwz.dat");
    ASSERT_TRUE(play(home));
    EXPECT_FALSE(fs::exists(own / "questions/Maths.txt"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(own / "system/sys.txt")));
    EXPECT_GE(fs::last_write_time(own / "system/save_rwz.dat"), saved);
    EXPECT_NE(read_bytes(root / "trace.tsv").find("My game"), std::string::npos);
}

TEST_F(Installed, XdgDataHomeNamesTheLearnersFolder) {
    const fs::path data_home = root / "xdg";
    ASSERT_TRUE(play(root / "home", data_home.string()));
    EXPECT_EQ(fs::file_size(data_home / "reelwise/system/save_rwz.dat"), save_size);
    EXPECT_FALSE(fs::exists(root / "home/.local/share/reelwise"));
}

}  // namespace
