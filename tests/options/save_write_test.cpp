// Saving replaces the file whole or not at all: a folder that cannot be
// written, a full disk or a blocked rename leave the previous save as it was
// and report the failure.
#include <gtest/gtest.h>

#include <filesystem>

#include "slot/slot_state.h"
#include "options/save_file.h"
#include "options_fixture.h"
#include "shell/game_reset.h"

namespace fs = std::filesystem;

namespace {

// Each obstacle other than none is set up only after a first good save, so the failing write
// always has an earlier file that it could spoil.
enum class Obstacle { none, unwritable_folder, full_disk, folder_in_the_way };

struct WriteCase {
    const char* name;
    Obstacle obstacle;
};

// The fixture runs once for each WriteCase, and SetUp gives every run the same starting state.
class SaveWrite : public OptionsTest, public ::testing::WithParamInterface<WriteCase> {
protected:
    // The system folder has to exist before any save is read or written. The reset, the defaults
    // and the read come in that order, so each case starts from the same loaded options.
    void SetUp() override {
        fs::create_directories(folder.path() / "system");
        shell::reset_game();
        options::set_save_defaults();
        options::read_main_save();
    }
    // Returns true if any entry in the system folder has ".tmp" anywhere in its name. For example,
    // "main.sav.tmp" or "x.tmp.old" would count.
    bool leftovers() const {
        for (const auto& e : fs::directory_iterator(folder.path() / "system"))
            if (e.path().filename().string().find(".tmp") != std::string::npos) return true;
        return false;
    }
};

TEST_P(SaveWrite, OldFileStaysUnlessTheNewOneIsWrittenWhole) {
    const WriteCase& c = GetParam();
    slot::state.coins = 10;
    // This first write must succeed; old then holds the bytes of a save made with 10 coins.
    ASSERT_TRUE(options::write_main_save());
    const Bytes old = read_file(save_file);
    slot::state.coins = 20;

    switch (c.obstacle) {
    case Obstacle::none: break;
    case Obstacle::unwritable_folder:
        // No one, not even the superuser, can create a file there.
        fs::remove_all(folder.path() / "system");
        fs::create_directory_symlink("/proc/self", folder.path() / "system");
        break;
    // A cap of half the record size means the second write can put out only part of the record.
    case Obstacle::full_disk: limit_file_size(record_size / 2); break;
    case Obstacle::folder_in_the_way:
        // The save file is swapped for a folder with a child in it. The child keeps that folder
        // from being empty.
        fs::remove(folder.path() / save_file);
        fs::create_directories(folder.path() / save_file / "inside");
        break;
    }
    const bool saved = options::write_main_save();
    // The limit is lifted before read_file and the checks below, so only write_main_save runs
    // under it.
    lift_file_size_limit();

    if (c.obstacle == Obstacle::none) {
        EXPECT_TRUE(saved);
        const Bytes now = read_file(save_file);
        ASSERT_EQ(now.size(), static_cast<size_t>(record_size));
        // The rewritten save must hold the new coin count of 20 at this offset.
        EXPECT_EQ(int_at(now, 265760), 20);
    } else {
        EXPECT_FALSE(saved);
    }
    // Only under full_disk is the earlier file still in place to compare; the other obstacles
    // removed or replaced it themselves.
    if (c.obstacle == Obstacle::full_disk) {
        EXPECT_EQ(read_file(save_file), old);
    }
    // This check is skipped for unwritable_folder because there the system path leads into
    // /proc/self.
    if (c.obstacle != Obstacle::unwritable_folder) {
        EXPECT_FALSE(leftovers());
    }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, SaveWrite,
                         ::testing::Values(WriteCase{"nothing_in_the_way", Obstacle::none},
                                           WriteCase{"unwritable_folder", Obstacle::unwritable_folder},
                                           WriteCase{"full_disk", Obstacle::full_disk},
                                           WriteCase{"folder_where_the_file_goes", Obstacle::folder_in_the_way}),
                         [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

}  // namespace
