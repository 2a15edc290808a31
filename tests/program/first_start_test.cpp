// What a learner meets on a first start: the shipped settings and the
// program started from anywhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/sys_settings.h"
#include "support/game_test_support.h"

namespace {

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped sys.txt holds all ten lines, so no designed default is
// switched off by a line read as 0.
TEST(ShippedSettings, KeepTheDesignedDefaults) {
    RunFolder folder;
    folder.write("system/sys.txt", read_file(std::filesystem::path(REELWISE_SOURCE_DIR) / "content/system/sys.txt"));
    folder.write("questions/animals.txt", sample_questions);
    start_headless_kit();
    start_game_headless();
    EXPECT_EQ(core::settings.settings_incomplete, 0);
    EXPECT_EQ(core::settings.wrong_wait_frames, 7);
    EXPECT_EQ(core::settings.skip_hopeless_third, 1);
    EXPECT_EQ(core::settings.bonus_coins_flag, 0);
    EXPECT_EQ(core::settings.backdrop_on, 0);
    EXPECT_EQ(core::settings.natural_size_pictures, 0);
}

// Started from another folder, the program still finds its own run folder:
// the title hands over to the hub instead of the text-file error screen.
TEST(StartedFromElsewhere, FindsItsRunFolder) {
    RunFolder elsewhere;
    const std::filesystem::path trace = elsewhere.path() / "trace.tsv";
    const std::string program = std::string(REELWISE_RUN_DIR) + "/reelwise";
    elsewhere.write("keys.input", "150 down RETURN\n152 up RETURN\n");
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + program +
                                "' --headless --frames 400 --input keys.input --trace trace.tsv > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::istringstream lines(read_file(trace));
    bool hub_drawn = false;
    bool error_shown = false;
    for (std::string line; std::getline(lines, line);) {
        hub_drawn |= line.find("\tDrawGraph\t") != line.npos && line.find("system/menupad01.png") != line.npos;
        error_shown |= line.find("An error related to text file") != line.npos;
    }
    EXPECT_TRUE(hub_drawn) << "the hub's menu pad was never drawn";
    EXPECT_FALSE(error_shown);
}

}  // namespace
