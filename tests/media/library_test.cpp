// The media libraries: folders and shortcuts, sorted file lists, play modes
// checked against the files found, and the media screen's mode cycle.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kit/text16.h"
#include "media/media_library.h"
#include "support/game_test_support.h"

namespace fs = std::filesystem;

namespace {

// Turns a library path into UTF-8 so the checks can compare it with plain string literals.
std::string utf8(const media::Path& p) { return kit::to_utf8(p.c_str()); }

class Library : public ::testing::Test {
protected:
    // media::state is one shared object that every build and check writes into, so each test
    // starts from reset(); otherwise folders and counts from earlier tests would carry over.
    void SetUp() override { media::reset(); }
    // The library scan looks only at names and extensions, so one byte of content is enough.
    void touch(const std::string& path) const { folder.write(path, "x"); }
    // A shortcut (a symbolic link named *.lnk) in `in` to the folder `target`.
    void shortcut(const std::string& in, const std::string& name, const std::string& target) const {
        // The target and the folder that holds the link are both created first. The link needs an
        // existing parent, and an existing target is what lets the shortcut resolve; one test
        // removes the target afterwards to get a broken shortcut.
        fs::create_directories(folder.path() / target);
        fs::create_directories(folder.path() / in);
        fs::create_directory_symlink(folder.path() / target, folder.path() / in / name);
    }
    // Read-only views of the two libraries, indexed by kind and read after a build.
    static const media::Library& tracks() { return media::state.libraries[media::track_kind]; }
    static const media::Library& pictures() { return media::state.libraries[media::picture_kind]; }

    RunFolder folder;
};

// Sorting is by code unit, so "Anime" and "Live" (capitals) come before "broken". The shown name
// drops ".lnk", and for "Live-2019.lnk" it also drops everything from the hyphen on. The broken
// shortcut still gets a row, with no files, and the own folder comes last as "ROOT".
TEST_F(Library, ShortcutsComeFirstInNameOrderThenTheOwnFolder) {
    shortcut("bgm", "Live-2019.lnk", "music/live");
    shortcut("bgm", "Anime.lnk", "music/anime");
    shortcut("bgm", "broken.lnk", "music/broken");
    fs::remove(folder.path() / "music/broken");
    touch("music/live/b.mp3");
    touch("music/anime/a.wav");
    media::build_track_library();
    const media::Library& lib = tracks();
    ASSERT_EQ(lib.folder_count, 4);
    EXPECT_EQ(utf8(lib.folder_names[0]), "Anime");
    EXPECT_EQ(utf8(lib.folder_names[1]), "Live");
    EXPECT_EQ(utf8(lib.folder_names[2]), "broken");
    EXPECT_EQ(utf8(lib.folder_names[3]), "ROOT");
    // Rows past folder_count, up to screen_rows, are filled with the placeholder name, so every
    // row of the screen has one.
    for (int i = 4; i < media::screen_rows; ++i) EXPECT_EQ(utf8(lib.folder_names[i]), "Ｎ／Ａ") << i;
    // The own folder keeps its relative path, while files reached through a shortcut carry the
    // absolute path of the link's target.
    EXPECT_EQ(utf8(lib.folder_paths[3]), "bgm");
    EXPECT_EQ(utf8(lib.files[0][0]), (folder.path() / "music/anime/a.wav").string());
    EXPECT_EQ(utf8(lib.files[1][0]), (folder.path() / "music/live/b.mp3").string());
    EXPECT_EQ(lib.full_counts[2], 0);
    // The total is 1 + 1 + 0 + 0: both listed files count as enabled right after the build.
    EXPECT_EQ(media::state.track_enabled_total, 2);
}

// A .lnk that is a plain file resolves to nothing. Its row keeps an empty path and zero files
// rather than showing the own folder's contents, which are counted once, in row 1.
TEST_F(Library, AnUnresolvableShortcutListsNothingNotTheRoot) {
    folder.write("bgm/lost.lnk", "not a shortcut");
    touch("bgm/own.wav");
    media::build_track_library();
    const media::Library& lib = tracks();
    ASSERT_EQ(lib.folder_count, 2);
    EXPECT_TRUE(lib.folder_paths[0].empty());
    EXPECT_EQ(lib.full_counts[0], 0);
    EXPECT_EQ(lib.full_counts[1], 1);
    EXPECT_EQ(media::state.track_enabled_total, 1);
}

// Nine of the eleven names are taken as tracks, capital extensions included; notes.txt and
// cover.jpg are not. Code-unit order puts "C.WMV" and "SONG.MP3" before every lower-case name.
TEST_F(Library, EveryKindOfFileIsListedAndSortedByCodeUnit) {
    for (const char* name : {"b.wav", "a.mp3", "C.WMV", "d.ogv", "e.flv", "f.avi", "g.mp4", "h.wma", "SONG.MP3",
                             "notes.txt", "cover.jpg"})
        touch(std::string("bgm/") + name);
    // Only three of these four pictures are listed; the checks pin just the first, "Y.jpg", and
    // the third, "z.png".
    for (const char* name : {"z.png", "Y.jpg", "x.bmp", "w.gif"}) touch(std::string("img/") + name);
    media::build_track_library();
    media::build_picture_library();
    const media::Library& t = tracks();
    ASSERT_EQ(t.full_counts[0], 9);
    const char* expected[] = {"bgm/C.WMV", "bgm/SONG.MP3", "bgm/a.mp3", "bgm/b.wav", "bgm/d.ogv",
                              "bgm/e.flv", "bgm/f.avi",    "bgm/g.mp4", "bgm/h.wma"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(utf8(t.files[0][i]), expected[i]) << i;
    const media::Library& p = pictures();
    ASSERT_EQ(p.full_counts[0], 3);
    EXPECT_EQ(utf8(p.files[0][0]), "img/Y.jpg");
    EXPECT_EQ(utf8(p.files[0][2]), "img/z.png");
    EXPECT_EQ(media::state.picture_enabled_total, 3);
}

// With neither bgm nor img present, each kind still gets exactly one folder, the empty own folder
// named "ROOT".
TEST_F(Library, MissingFoldersGiveOneEmptyRootFolder) {
    media::build_track_library();
    media::build_picture_library();
    EXPECT_EQ(tracks().folder_count, 1);
    EXPECT_EQ(utf8(pictures().folder_names[0]), "ROOT");
    EXPECT_EQ(media::state.track_enabled_total, 0);
    EXPECT_EQ(media::state.picture_enabled_total, 0);
}

// At most ten shortcuts are listed. Sorted, "t.lnk" comes after "s0.lnk" to "s9.lnk" and is the
// one left out, so the own folder lands at index 10. The total 12 is ten shortcut folders of one
// file each plus the own folder's two.
TEST_F(Library, TenShortcutsPutTheOwnFolderEleventh) {
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i);
        shortcut("img", "s" + n + ".lnk", "pics/" + n);
        touch("pics/" + n + "/p.png");
    }
    shortcut("img", "t.lnk", "pics/extra");  // an eleventh shortcut is not listed
    touch("img/own1.png");
    touch("img/own2.png");
    media::build_picture_library();
    const media::Library& lib = pictures();
    ASSERT_EQ(lib.folder_count, 11);
    EXPECT_EQ(utf8(lib.folder_names[10]), "ROOT");
    EXPECT_EQ(lib.full_counts[10], 2);
    EXPECT_EQ(media::state.picture_enabled_total, 12);
    // media_entry_exists reports 1 for the tenth shortcut folder, which holds one picture.
    EXPECT_EQ(media::media_entry_exists(media::picture_kind, 9), 1);
}

// The stored modes against what the start-up finds: a changed folder count
// turns every folder of the kind on; a position past a folder's files turns it off.
TEST_F(Library, StoredModesAreCheckedAgainstTheFoldersFound) {
    // One track folder of three files and one picture folder of one file. A mode of 0 is on in
    // shuffle, n > 0 is on and in order at file n, -n is off at file n, and mode_off is off; any
    // position past 3 becomes mode_off. The lowest int is written as -2147483647 - 1 because
    // 2147483648 on its own is not an int. With one folder found, a stored count of 0 or 2 does
    // not match, so the mode turns to 0 and all three files are enabled.
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) touch(std::string("bgm/") + name);
    touch("img/a.png");
    const struct {
        const char* what;
        int stored_count;
        int mode;
        int mode_after;
        int enabled;
    } cases[] = {
        {"shuffle", 1, 0, 0, 3},
        {"in order at 3 of 3", 1, 3, 3, 3},
        {"in order past the files", 1, 4, media::mode_off, 0},
        {"off at 2", 1, -2, -2, 0},
        {"off past the files", 1, -9, media::mode_off, 0},
        {"off", 1, media::mode_off, media::mode_off, 0},
        {"the lowest int", 1, -2147483647 - 1, media::mode_off, 0},
        {"a shortcut added since", 0, media::mode_off, 0, 3},
        {"a shortcut removed since", 2, -2, 0, 3},
    };
    // Each case resets and rebuilds both libraries because they share media::state. The picture
    // folder is stored with a matching count and -1 (off at file 1 of 1), which checks that
    // apply_play_modes leaves the other kind's valid modes as they are.
    for (const auto& c : cases) {
        media::reset();
        media::Library& t = media::state.libraries[media::track_kind];
        media::Library& p = media::state.libraries[media::picture_kind];
        t.stored_folder_count = c.stored_count;
        t.play_modes[0] = c.mode;
        p.stored_folder_count = 1;
        p.play_modes[0] = -1;
        media::build_track_library();
        media::build_picture_library();
        media::apply_play_modes();
        EXPECT_EQ(t.play_modes[0], c.mode_after) << c.what;
        EXPECT_EQ(media::state.track_enabled_total, c.enabled) << c.what;
        EXPECT_EQ(p.play_modes[0], -1) << c.what << ": the picture modes keep their values";
        EXPECT_EQ(media::state.picture_enabled_total, 0) << c.what;
    }
}

// The stored count of 11 matches ten shortcuts plus the own folder, so the modes are kept and
// checked one by one. Position 5 is past the own folder's single file and becomes mode_off, and
// the shortcut targets are empty, so nothing stays enabled.
TEST_F(Library, TheOwnFolderBehindTenShortcutsIsCheckedToo) {
    for (int i = 0; i < 10; ++i) shortcut("bgm", "s" + std::to_string(i) + ".lnk", "music/" + std::to_string(i));
    touch("bgm/only.wav");
    media::Library& lib = media::state.libraries[media::track_kind];
    lib.stored_folder_count = 11;
    lib.play_modes[10] = 5;
    media::build_track_library();
    media::apply_play_modes();
    EXPECT_EQ(lib.play_modes[10], media::mode_off);
    EXPECT_EQ(media::state.track_enabled_total, 0);
}

// Switching folder 0 off removes its two files from the total, leaving 1. Track number 1 then
// falls in folder 1, the own folder, at index 0. Switching folder 0 back on restores 2 + 1 = 3.
TEST_F(Library, FoldersSwitchOnAndOffWithTheirCounts) {
    shortcut("bgm", "a.lnk", "music/a");
    for (const char* name : {"1.wav", "2.wav"}) touch(std::string("music/a/") + name);
    touch("bgm/3.wav");
    media::build_track_library();
    media::set_folder_enabled(media::track_kind, 0, 0);
    EXPECT_EQ(media::state.track_enabled_total, 1);
    int index = -1;
    EXPECT_EQ(media::locate_in_folders(media::track_kind, 1, &index), 1);
    EXPECT_EQ(index, 0);
    media::set_folder_enabled(media::track_kind, 0, 1);
    EXPECT_EQ(media::state.track_enabled_total, 3);
}

// Numbers count from 1 across enabled_counts in folder order. n = 3 passes folder 0's two files
// and lands on index 0 of folder 2; n = 6 passes 2 + 3 and lands on folder 29. Numbers below 1 or
// above the total of 6 return -1 and leave the index as it was, here -7.
TEST(LocateInFolders, WalksTheEnabledCounts) {
    media::reset();
    media::Library& lib = media::state.libraries[media::track_kind];
    lib.enabled_counts[0] = 2;
    lib.enabled_counts[2] = 3;
    lib.enabled_counts[29] = 1;
    const struct {
        int n, folder, index;
    } cases[] = {{1, 0, 0}, {2, 0, 1}, {3, 2, 0}, {5, 2, 2}, {6, 29, 0}, {0, -1, -7}, {-3, -1, -7}, {7, -1, -7}};
    for (const auto& c : cases) {
        int index = -7;
        EXPECT_EQ(media::locate_in_folders(media::track_kind, c.n, &index), c.folder) << "n " << c.n;
        EXPECT_EQ(index, c.index) << "n " << c.n;
    }
}

// The media screen's arrows and name button on a folder of three files.
TEST(PlayModeCycle, EnabledAndDisabledFoldersCycleThroughTheirPositions) {
    // Action codes as passed to next_play_mode, whose last argument is the file count, 3. Up on an
    // enabled folder runs 0, 1, 2, 3, 0; on a disabled one it runs -1, -2, -3, mode_off, -1. Down
    // runs both rings backwards. The toggle flips the sign of a position and swaps 0 with
    // mode_off.
    constexpr int off = media::mode_off;
    constexpr int toggle = 0, down = 1, up = 2;
    const struct {
        int action;
        int from[5];
        int to[5];
    } cycles[] = {
        {up, {0, 1, 2, 3, off}, {1, 2, 3, 0, -1}},
        {down, {0, 3, 2, 1, off}, {3, 2, 1, 0, -3}},
        {up, {-1, -2, -3, off, off}, {-2, -3, off, -1, -1}},
        {down, {-3, -2, -1, off, off}, {-2, -1, off, -3, -3}},
        {toggle, {0, off, 2, -2, 3}, {off, 0, -2, 2, -3}},
    };
    for (const auto& c : cycles)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(media::next_play_mode(c.from[i], c.action, 3), c.to[i]) << "action " << c.action << " from " << c.from[i];
}

TEST(PlayModeCycle, PressingUpGoesOnOneTwoThreeOn) {
    int mode = 0;
    int seen[4];
    // Each result is fed back as the next mode, so four presses go once round the ring from 0 back
    // to 0.
    for (int& s : seen) s = mode = media::next_play_mode(mode, 2, 3);
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 2);
    EXPECT_EQ(seen[2], 3);
    EXPECT_EQ(seen[3], 0);
}

}  // namespace
