/*
 * Builds the slot fixture's run folder and starts the game in scene 5. Each strip, picture and
 * sound name gets a copy of one shared fixture file, so the trace can name every asset the slot
 * loads without real artwork. Then the kit and the game start headless, scene 5 is set and
 * entered, and the hub must settle before any test runs.
 */
#include "slot_support.h"

#include <filesystem>

#include "core/scene_state.h"
#include "slot/reels.h"
#include "slot/slot_state.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* strips[] = {"reel01", "hit002x7", "button01", "power", "linelight",
                                  "linelightatari", "ledlight", "blackmatflashx3"};
constexpr const char* pictures[] = {"background01", "background02", "backgroundback", "riichi", "coin01",
                                    "coinslot", "coinslot2", "lever", "mousescr", "seikaiwaku"};
constexpr const char* sounds[] = {"hit1", "kounyuu", "relstp", "leverstart", "riichi", "coinins"};

// Copies a file from the slot fixture folder to root/to. It creates the target's parent folders
// first and overwrites any earlier copy, so names that share a folder can be written in any order.
void copy(const fs::path& root, const char* fixture, const std::string& to) {
    fs::create_directories((root / to).parent_path());
    fs::copy_file(fs::path(REELWISE_FIXTURES) / "slot" / fixture, root / to, fs::copy_options::overwrite_existing);
}

}  // namespace

void SlotGame::SetUp() {
    folder.write("system/sys.txt", sys_txt());
    folder.write("questions/animals.txt", sample_questions);
    for (const char* s : strips) copy(folder.path(), "strip.png", std::string("system/") + s + ".png");
    for (const char* p : pictures) copy(folder.path(), "picture.png", std::string("system/") + p + ".png");
    for (const char* s : sounds) copy(folder.path(), "sound.wav", std::string("system/") + s + ".wav");
    start_headless_kit();
    start_game_headless();
    core::scene_state.scene = 5;
    slot::enter_scene(5);
    ASSERT_TRUE(settle_hub());
}
