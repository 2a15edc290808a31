// The exit screen saves once and says goodbye in the speech window; the
// no-question-files screen says why the program ends and saves nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "options/options_state.h"
#include "quiz/quiz_state.h"
#include "core/codes.h"
#include "core/scene_state.h"
#include "shell/shell_state.h"
#include "kit/kit_run.h"
#include "options_fixture.h"

namespace fs = std::filesystem;

namespace {

// Splits a trace line at its tabs; field 0 is the frame number, and for DrawRotaGraph2 field 6 is
// the scale.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) out.push_back(field);
    return out;
}

// The window's scale on each frame it was drawn, in order.
std::vector<double> window_scales(int from) {
    std::vector<double> scales;
    // Adds one entry for each draw of the window picture from frame `from` onward.
    for (const std::string& line : trace_matching("DrawRotaGraph2", {"system/mwin05a.png#0"}, from))
        scales.push_back(std::stod(fields(line).at(6)));
    return scales;
}

// Window frames (1 = the first frame of the screen) on which `name` matched.
std::vector<int> window_frames_of(std::string_view name, std::string_view field, int first) {
    std::vector<int> frames;
    // Frame `first` becomes 1, so a match on frame first + 3 is window frame 4.
    for (const std::string& line : trace_matching(name, {field}, first))
        frames.push_back(std::stoi(fields(line).at(0)) - first + 1);
    return frames;
}

class ExitScreens : public OptionsTest {
protected:
    // From a hub at rest through the exit row; returns the exit screen's first frame.
    int choose_exit() {
        // (100, 280) is where the hub's exit row is clicked; one frame later the exit screen must
        // be current.
        click(100, 280);
        EXPECT_TRUE(run_frames(1));
        EXPECT_EQ(core::scene_state.menu_screen, menu::exit);
        // The frame count after that frame is the exit screen's first frame, the base for the
        // window frame numbers.
        return shell::state.frame_count;
    }
    // Counts frames until main_loop_frame returns false, including the frame that ends the loop,
    // so a loop that ends on its third frame returns 3. A result of -1 means the game was still
    // running after `limit` frames.
    static int run_to_end(int limit) {
        for (int i = 0; i < limit; ++i)
            if (!shell::main_loop_frame()) return i + 1;
        return -1;
    }
};

TEST_F(ExitScreens, SavesOnceThenSaysGoodbyeAndEnds) {
    write_game_files();
    start();
    reach_hub();
    const int first = choose_exit();
    // The save is already written after the screen's first frame.
    ASSERT_TRUE(run_frames(1));
    ASSERT_TRUE(exists(save_file));
    // Removing the save shows whether any later frame saves again.
    fs::remove(folder.path() / save_file);
    // 98 more frames end the program, 99 from the exit screen's start when the frame above is
    // counted.
    EXPECT_EQ(run_to_end(200), 98);
    EXPECT_EQ(shell::state.loop_result, 0);
    EXPECT_FALSE(exists(save_file)) << "saved a second time";
    EXPECT_EQ(window_scales(first).size(), 99u);
    EXPECT_EQ(options::state.exit_frames, 100);
}

TEST_F(ExitScreens, WindowPopsOpenWhileTheAvatarTalks) {
    write_game_files();
    start();
    reach_hub();
    const int first = choose_exit();
    // Without the pause for the save check, the whole screen lasts 99 frames.
    ASSERT_EQ(run_to_end(200), 99);
    const std::vector<double> s = window_scales(first);
    ASSERT_GE(s.size(), 30u);
    // The window grows from 0.4 on frame 4 to full size on frame 10, overshoots to 1.06 on frame
    // 13, and stays at 1.0 from frame 20 to the end.
    EXPECT_NEAR(s[3], 0.4, 1e-9) << "window frame 4";
    EXPECT_NEAR(s[9], 1.0, 1e-9) << "full size at frame 10";
    EXPECT_NEAR(s[12], 1.06, 1e-9) << "swells at frame 13";
    for (size_t i = 19; i < s.size(); ++i) EXPECT_EQ(s[i], 1.0) << "frame " << i + 1;
    // A talk sound plays every fourth window frame, one for each syllable pair.
    EXPECT_EQ(window_frames_of("PlaySoundMem", "system/talkusagi.wav", first), (std::vector<int>{4, 8, 12, 16}));
    const std::vector<int> first_line = window_frames_of("DrawStringToHandle", "Save completed.", first);
    ASSERT_FALSE(first_line.empty());
    // Each line first appears one frame after the sound that starts it: the sounds play on frames
    // 4 and 8, the lines appear on frames 5 and 9.
    EXPECT_EQ(first_line.front(), 5);
    const std::vector<int> second_line = window_frames_of("DrawStringToHandle", "I hope to see you again.", first);
    ASSERT_FALSE(second_line.empty());
    EXPECT_EQ(second_line.front(), 9);
    EXPECT_EQ(count_trace("DrawStringToHandle", "Save failed.", first), 0);
    // The mouth opens on window frames 4, 5, 8, 9, 12, 13, 16 and 17.
    EXPECT_EQ(options::state.talk_pose.face_frame, 0);
    EXPECT_EQ(options::state.talk_sink, 1);
}

// A save that did not reach the disk never says goodbye as if it had: the
// learner is told and chooses to try again (Enter) or leave unsaved (Esc).
enum class Obstacle { full_disk, folder_in_the_way };
enum class Choice { leave, try_again_after_room_is_made };

// One failed-exit scenario; `name` becomes the test's name suffix.
struct FailedExitCase {
    const char* name;
    Obstacle obstacle;
    Choice choice;
};

class FailedExit : public ExitScreens, public ::testing::WithParamInterface<FailedExitCase> {};

TEST_P(FailedExit, SaysSaveFailedAndWaitsForTheLearnersChoice) {
    const FailedExitCase& c = GetParam();
    write_game_files();
    // A non-empty folder at the save path, made before the game starts, keeps the save from being
    // written as a file.
    if (c.obstacle == Obstacle::folder_in_the_way) fs::create_directories(folder.path() / save_file / "in the way");
    start();
    reach_hub();
    // The limit is set only after the hub is reached, so writes made during start-up are not cut
    // short; 1000 bytes is far below the save's record_size of 273904.
    if (c.obstacle == Obstacle::full_disk) limit_file_size(1000);
    const int first = choose_exit();
    // Far past the usual goodbye, the game still waits.
    ASSERT_EQ(run_to_end(300), -1);
    EXPECT_GE(count_trace("DrawStringToHandle", "Save failed.", first), 1);
    EXPECT_GE(count_trace("DrawStringToHandle", "Esc: leave without saving", first), 1);
    EXPECT_EQ(count_trace("DrawStringToHandle", "Save completed.", first), 0);
    // The frame from which the retry's messages are counted.
    const int chosen = shell::state.frame_count;
    if (c.choice == Choice::leave) {
        // Escape on the next frame ends the program at once, so run_to_end returns 1.
        script_from_next_frame("0 down ESCAPE\n");
        EXPECT_EQ(run_to_end(5), 1);
        EXPECT_EQ(count_trace("DrawStringToHandle", "Save completed.", first), 0);
    } else {
        // The obstacle is cleared before Enter is pressed; remove_all also takes away anything
        // else at the save path.
        lift_file_size_limit();
        fs::remove_all(folder.path() / save_file);
        script_from_next_frame("0 down RETURN\n");
        // The retry then runs the full 99-frame goodbye.
        EXPECT_EQ(run_to_end(200), 99);
        EXPECT_GE(count_trace("DrawStringToHandle", "Save completed.", chosen), 1);
    }
    // A real save file exists only after the retry; leaving after a full disk must not leave a
    // cut-short file at the save path.
    EXPECT_EQ(exists(save_file) && !fs::is_directory(folder.path() / save_file),
              c.choice == Choice::try_again_after_room_is_made);
    if (c.obstacle == Obstacle::folder_in_the_way && c.choice == Choice::leave) {
        // Leaving unsaved does not clear the folder in the way.
        EXPECT_TRUE(fs::is_directory(folder.path() / save_file / "in the way"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, FailedExit,
    ::testing::Values(FailedExitCase{"full_disk_then_leave", Obstacle::full_disk, Choice::leave},
                      FailedExitCase{"full_disk_then_try_again", Obstacle::full_disk,
                                     Choice::try_again_after_room_is_made},
                      FailedExitCase{"folder_in_the_way_then_leave", Obstacle::folder_in_the_way, Choice::leave}),
    [](const ::testing::TestParamInfo<FailedExitCase>& info) { return std::string(info.param.name); });

TEST_F(ExitScreens, TalkingAvatarOpensItsMouthOnTheSyllables) {
    write_game_files();
    start();
    reach_hub();
    choose_exit();
    std::vector<int> open;
    // Records every one of the first 20 frames on which face_frame is 3, the open mouth.
    for (int frame = 1; frame <= 20; ++frame) {
        ASSERT_TRUE(run_frames(1));
        if (options::state.talk_pose.face_frame == 3) open.push_back(frame);
    }
    // Each open pair starts on a talk-sound frame (4, 8, 12 and 16) and lasts two frames.
    EXPECT_EQ(open, (std::vector<int>{4, 5, 8, 9, 12, 13, 16, 17}));
    // The avatar glides in from the right and the window hangs beside it.
    EXPECT_EQ(options::state.glide, 0);
    // After 20 frames the glide is done, and the window's offset follows the avatar's bob: with
    // bob_x 0 it is 0 + 1 - 12 = -11, and with bob_x 100 it is 14 + 1 - 12 = 3.
    EXPECT_EQ(options::state.anchor_dx, static_cast<int>(0.14 * options::state.bob_x + 1 - 12));
}

TEST_F(ExitScreens, NoQuestionFilesEndTheProgramWithoutSaving) {
    // sys.txt as usual but no question file, so the questions folder is empty.
    write_game_files(sys_txt(), false);
    start();
    EXPECT_EQ(core::scene_state.menu_screen, menu::no_questions);
    // Enter is pressed only once the title picture counter reaches 17, and up to 400 frames are
    // allowed for that.
    ASSERT_TRUE(run_frames_until([] { return quiz::state.title_picture_counter >= 17; }, 400));
    tap("RETURN");
    // The scene must turn to hub within 40 frames, and the window counts start from that frame.
    ASSERT_TRUE(run_frames_until([] { return core::scene_state.scene == scene_code::hub; }, 40));
    const int first = shell::state.frame_count;
    ASSERT_GT(run_to_end(400), 0);
    // 250 window draws, against the exit screen's 99, and the three lines appear four frames
    // apart, on frames 5, 9 and 13.
    EXPECT_EQ(window_scales(first).size(), 250u);
    EXPECT_EQ(window_frames_of("DrawStringToHandle", "有効な問題ファイルが", first).front(), 5);
    EXPECT_EQ(window_frames_of("DrawStringToHandle", "見つからないので", first).front(), 9);
    EXPECT_EQ(window_frames_of("DrawStringToHandle", "とりあえず終了します・・・", first).front(), 13);
    // Ending this way writes no save.
    EXPECT_FALSE(exists(save_file));
}

}  // namespace
