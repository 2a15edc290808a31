// The media settings file: its 244-byte layout, what is read back and what
// is refused, where it lives, and that a write replaces it whole or not at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit/text16.h"
#include "media/media_library.h"
#include "media/player.h"
#include "support/game_test_support.h"

namespace fs = std::filesystem;

namespace {

// One settings record is 61 four-byte ints, the last at offset 240; the reader takes a file of
// exactly this length and refuses every other length.
constexpr int record_bytes = 244;

class SettingsFile : public ::testing::Test {
protected:
    // Clears the media state before each test, so values set or read by one test never reach the
    // next.
    void SetUp() override { media::reset(); }

    // A record of 61 ints: `fill` at every int, then the given ones.
    static std::string record(std::initializer_list<std::pair<int, int32_t>> at_offset, int32_t fill = 0) {
        // Every int is stored little-endian, so fill = 1 at offset 0 gives the bytes 01 00 00 00.
        // The given pairs are applied after the fill and in order, so a repeated offset keeps its
        // last value; offsets must be multiples of four no greater than 240.
        std::string bytes(record_bytes, '\0');
        auto put = [&bytes](int offset, int32_t v) {
            for (int k = 0; k < 4; ++k) bytes[offset + k] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
        };
        for (int offset = 0; offset < record_bytes; offset += 4) put(offset, fill);
        for (const auto& [offset, v] : at_offset) put(offset, v);
        return bytes;
    }
    // Reads a file under the run folder whole, as raw bytes; a missing file gives an empty vector,
    // which the size assertions then catch.
    std::vector<unsigned char> file_bytes(const std::string& path) const {
        std::ifstream in(folder.path() / path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Decodes the little-endian int at `offset`, the inverse of record's put, so the bytes FE FF
    // FF FF give -2. The vector must hold at least offset + 4 bytes.
    static int32_t int_at(const std::vector<unsigned char>& bytes, int offset) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(bytes[offset + k]) << (8 * k);
        return static_cast<int32_t>(v);
    }

    // The temporary folder the game runs in; every path the helpers read is joined to it.
    RunFolder folder;
};

TEST_F(SettingsFile, WritesEveryFieldAtItsOffset) {
    media::State& m = media::state;
    // Resolves the settings path before writing; with no shortcut in system it is
    // system/save_gk.dat, the file read back below.
    media::media_settings_path();
    // The expected offsets show the layout: track play modes begin at 0, so mode 14 is at 56;
    // picture modes begin at 60, so mode 1 is at 64; reserved modes begin at 120, so mode 4 is at
    // 136.
    m.libraries[media::track_kind].play_modes[0] = 3;
    m.libraries[media::track_kind].play_modes[14] = media::mode_off;
    m.libraries[media::picture_kind].play_modes[1] = -2;
    m.reserved_modes[4] = 77;
    m.libraries[media::track_kind].stored_folder_count = 2;
    m.libraries[media::picture_kind].stored_folder_count = 3;
    m.reserved_count = 9;
    m.resume_state = 1;
    m.resume_folder = 1;
    m.resume_index = 4;
    m.resume_position = 58000;
    m.last_track_number = 6;
    m.resume_option = 0;
    // reserved_ints begin at 216, so index 3 sits at 228, just before the repeat option at 232.
    m.reserved_ints[3] = -5;
    m.repeat_option = 1;
    m.music_volume = 45;
    m.movie_volume = 5991;
    // Creates the system folder, because the write fails when that folder is missing.
    folder.write("system/keep", "");
    ASSERT_TRUE(media::write_media_settings());
    const std::vector<unsigned char> b = file_bytes("system/save_gk.dat");
    ASSERT_EQ(b.size(), 244u);
    // The expected int at each offset, one entry for each field set above.
    const struct {
        int offset;
        int32_t value;
    } fields[] = {{0, 3},     {56, media::mode_off}, {64, -2}, {136, 77}, {180, 2},  {184, 3},  {188, 9},
                  {192, 1},   {196, 1},             {200, 4},  {204, 58000}, {208, 6}, {212, 0}, {228, -5},
                  {232, 1},   {236, 45},            {240, 5991}};
    for (const auto& f : fields) EXPECT_EQ(int_at(b, f.offset), f.value) << "offset " << f.offset;
    // Offset 4 is track play mode 1, which is never set, so it must read 0.
    EXPECT_EQ(int_at(b, 4), 0);
    // A successful write leaves no temporary file beside the record.
    EXPECT_FALSE(fs::exists(folder.path() / "system/save_gk.dat.tmp"));
}

TEST_F(SettingsFile, ReadsBackWhatWasWritten) {
    // Every int not listed is zero, so resume_folder, for one, reads back as 0.
    folder.write("system/save_gk.dat",
                 record({{0, 2}, {60, -1}, {120, 5}, {180, 1}, {184, 1}, {192, 1}, {196, 0}, {200, 2}, {204, 12345},
                         {208, 3}, {212, 1}, {216, 8}, {232, 1}, {236, 230}, {240, 9445}}));
    media::create_player();
    const media::State& m = media::state;
    EXPECT_EQ(m.libraries[media::track_kind].play_modes[0], 2);
    // Offset 60 is the first picture play mode.
    EXPECT_EQ(m.libraries[media::picture_kind].play_modes[0], -1);
    EXPECT_EQ(m.reserved_modes[0], 5);
    EXPECT_EQ(m.libraries[media::track_kind].stored_folder_count, 1);
    EXPECT_EQ(m.resume_state, 1);
    EXPECT_EQ(m.resume_index, 2);
    EXPECT_EQ(m.resume_position, 12345);
    EXPECT_EQ(m.last_track_number, 3);
    EXPECT_EQ(m.reserved_ints[0], 8);
    EXPECT_EQ(m.repeat_option, 1);
    EXPECT_EQ(m.music_volume, 230);
    EXPECT_EQ(m.movie_volume, 9445);
    // Neither value is stored in the file, so both must keep their start values after the read.
    EXPECT_EQ(m.previous_track_number, media::no_previous_track);
    EXPECT_EQ(m.failed_track_id, -1);
}

// Anything but one whole record leaves the defaults: a cut file would read as
// silence (volume 0), a longer one is not this record.
TEST_F(SettingsFile, OnlyAWholeRecordIsRead) {
    // resume_option at offset 212 is left at 0 in this record while its default is 1, so reading 1
    // back shows that the record was refused.
    const std::string full = record({{0, 2}, {236, 20}, {240, 5000}});
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut before the volumes", full.substr(0, 236)},
        {"one byte short", full.substr(0, 243)},
        {"one byte more", full + "x"},
    };
    for (const auto& c : cases) {
        folder.write("system/save_gk.dat", c.bytes);
        media::create_player();
        // 180 and 8976 are the default music and movie volumes.
        EXPECT_EQ(media::state.music_volume, 180) << c.what;
        EXPECT_EQ(media::state.movie_volume, 8976) << c.what;
        EXPECT_EQ(media::state.libraries[media::track_kind].play_modes[0], 0) << c.what;
        EXPECT_EQ(media::state.resume_option, 1) << c.what;
    }
    // A missing file leaves the same defaults.
    fs::remove(folder.path() / "system/save_gk.dat");
    media::create_player();
    EXPECT_EQ(media::state.music_volume, 180) << "no file";
}

TEST_F(SettingsFile, ValuesOutsideTheirRangesFallBack) {
    // Music volumes from 0 to 255 and movie volumes from 0 to 10000 are kept, ends included, with
    // no snapping to steps; the cases outside those ranges fall back to 180 and 8976. Resume state
    // 2 reads as 1 with its position kept, an unknown state reads as 0 with position 0, and a
    // negative position becomes 0 while the state is kept.
    const struct {
        const char* what;
        std::string bytes;
        int music, movie, resume_state, resume_position;
    } cases[] = {
        {"volumes in range", record({{236, 0}, {240, 10000}}), 0, 10000, 0, 0},
        {"volumes too high", record({{236, 256}, {240, 10001}}), 180, 8976, 0, 0},
        {"volumes negative", record({{236, -1}, {240, -1}}), 180, 8976, 0, 0},
        {"a volume between steps is kept", record({{236, 100}, {240, 7000}}), 100, 7000, 0, 0},
        {"resuming at exit", record({{192, 2}, {204, 4000}, {236, 180}, {240, 8976}}), 180, 8976, 1, 4000},
        {"unknown resume state", record({{192, 7}, {236, 180}, {240, 8976}}), 180, 8976, 0, 0},
        {"negative position", record({{192, 1}, {204, -300}, {236, 180}, {240, 8976}}), 180, 8976, 1, 0},
    };
    // The resume cases hold the volumes at their defaults, so only the resume fields differ from
    // the defaults.
    for (const auto& c : cases) {
        folder.write("system/save_gk.dat", c.bytes);
        media::create_player();
        EXPECT_EQ(media::state.music_volume, c.music) << c.what;
        EXPECT_EQ(media::state.movie_volume, c.movie) << c.what;
        EXPECT_EQ(media::state.resume_state, c.resume_state) << c.what;
        EXPECT_EQ(media::state.resume_position, c.resume_position) << c.what;
    }
}

TEST_F(SettingsFile, LivesWhereTheFirstShortcutInSystemPoints) {
    fs::create_directories(folder.path() / "system");
    fs::create_directories(folder.path() / "shared/settings");
    // A directory symlink named a.lnk acts as the shortcut, and its target folder becomes the
    // settings folder.
    fs::create_directory_symlink(folder.path() / "shared/settings", folder.path() / "system/a.lnk");
    media::media_settings_path();
    // settings_path is held as a wide string, so it is converted to UTF-8 before the comparison.
    EXPECT_EQ(kit::to_utf8(media::state.settings_path.c_str()), (folder.path() / "shared/settings/save_gk.dat").string());
    ASSERT_TRUE(media::write_media_settings());
    EXPECT_EQ(fs::file_size(folder.path() / "shared/settings/save_gk.dat"), 244u);
}

TEST_F(SettingsFile, AnUnresolvableShortcutKeepsTheFileInSystem) {
    // A plain file with a .lnk name does not resolve, so the path stays at the relative default.
    folder.write("system/a.lnk", "not a shortcut");
    media::media_settings_path();
    EXPECT_EQ(kit::to_utf8(media::state.settings_path.c_str()), "system/save_gk.dat");
}

TEST_F(SettingsFile, AFailedWriteLeavesTheOldFileWhole) {
    const std::string old = record({{236, 20}});
    folder.write("system/save_gk.dat", old);
    // A directory at the temporary's name keeps the temporary from being created, so the write
    // must fail before the record is touched.
    fs::create_directories(folder.path() / "system/save_gk.dat.tmp");  // the temporary cannot be made
    media::media_settings_path();
    // A changed volume that would show up if any byte of a new record reached the file.
    media::state.music_volume = 255;
    EXPECT_FALSE(media::write_media_settings());
    const std::vector<unsigned char> b = file_bytes("system/save_gk.dat");
    EXPECT_EQ(std::string(b.begin(), b.end()), old);
}

TEST_F(SettingsFile, AMissingFolderIsAFailedWrite) {
    // The fresh run folder has no system folder here.
    media::media_settings_path();
    EXPECT_FALSE(media::write_media_settings());
    // The failed write must not create the folder either.
    EXPECT_FALSE(fs::exists(folder.path() / "system"));
}

}  // namespace
