/*
 * Drives the title screen through the shared Scenario fixture: start() boots the program,
 * run_frames, tap and the input scripts feed frames and input, and count_trace reads the recorded
 * draw, sound and window calls back, optionally counting only from a given frame on. The tests pin
 * the title timeline, which is made of the curtain counters, the title picture until the stage
 * replaces it, and the picture counter that gates input. They also pin which keys and clicks leave
 * the title, how the main loop ends, and what an incomplete or missing settings file shows.
 */
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "kit/text16.h"
#include "quiz/quiz_state.h"
#include "core/codes.h"
#include "scenario_support.h"
#include "core/assets.h"
#include "core/scene_state.h"
#include "core/sys_settings.h"
#include "core/window_form.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace {

using Title = Scenario;

TEST_F(Title, CurtainAndPictureTimeline) {
    start();
    const quiz::State& q = quiz::state;
    ASSERT_TRUE(run_frames(10));
    EXPECT_EQ(q.curtain_counter[1], 10);  // lifted over the first ten frames
    EXPECT_EQ(count_trace("DrawGraph", {"0\t0", "system/hazimerogo.png#0\t0"}), 10);
    ASSERT_TRUE(run_frames(100));
    EXPECT_EQ(q.curtain_counter[1], 0);   // falls again from frame 101 on
    ASSERT_TRUE(run_frames(10));          // 120 frames: the stage replaces the title picture
    // Counting from frame 119 finds one title-picture drawing and counting from frame 120 finds
    // none, so 119 is the last frame that shows it.
    EXPECT_EQ(count_trace("DrawGraph", "system/hazimerogo.png#0", 120), 0);
    EXPECT_EQ(count_trace("DrawGraph", "system/hazimerogo.png#0", 119), 1);
    EXPECT_EQ(q.curtain_counter[0], 1);   // curtain 0 starts lifting over the stage
    EXPECT_EQ(q.title_picture_counter, 0);
    // The picture counter stays 0 for nine more frames and then rises by one per frame: it is 1
    // after 129 frames and 17 after 145, which is when the next-page marker turns on.
    ASSERT_TRUE(run_frames(9));
    EXPECT_EQ(q.title_picture_counter, 1);
    EXPECT_EQ(q.next_page_marker, 0);
    ASSERT_TRUE(run_frames(16));
    EXPECT_EQ(q.title_picture_counter, 17);
    EXPECT_EQ(q.next_page_marker, 1);
}

TEST_F(Title, VersionLabelCarriesLineTwo) {
    // At 1920x1200 the screen is 600 high with y_offset 30 (see the window tests), so the title
    // picture is drawn at y 30 rather than 0.
    start(sys_txt(), 1920, 1200);
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(count_trace("DrawFormatStringToHandle", {"589\t438\t215,215,215", "v10.35-t"}), 1);
    EXPECT_EQ(count_trace("DrawGraph", "0\t30\tsystem/hazimerogo.png#0\t0"), 1);
}

TEST_F(Title, KeyCountsOnlyOnceThePictureHasArrived) {
    start();
    const shell::State& s = shell::state;
    ASSERT_TRUE(run_frames(130));
    // This key comes at frame 130, before the picture counter reaches 17, and it is dropped rather
    // than held: title_key_seen is still 0 once the counter gets there.
    tap("RETURN");
    ASSERT_TRUE(run_frames(5));
    EXPECT_EQ(s.title_key_seen, 0);
    ASSERT_TRUE(run_frames_until([] { return quiz::state.title_picture_counter >= 17; }, 100));
    EXPECT_EQ(s.title_key_seen, 0);
    tap("SPACE");
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(s.title_key_seen, 1);
    // Taking the key turns the next-page marker back off.
    EXPECT_EQ(quiz::state.next_page_marker, 0);
    const int seen_at = s.frame_count;
    ASSERT_TRUE(run_frames_until([] { return core::scene_state.scene == scene_code::hub; }, 40));
    // The hub scene arrives exactly 12 frames after the frame that took the key.
    EXPECT_EQ(s.frame_count - seen_at, 12);
    EXPECT_EQ(core::scene_state.menu_screen, menu::hub);
}

TEST_F(Title, ClickAlsoLeavesTheTitle) {
    start();
    ASSERT_TRUE(run_frames_until([] { return quiz::state.title_picture_counter >= 17; }, 200));
    // Each script line gives a frame offset and an action: the pointer moves and presses at once
    // and releases two frames later, and the press alone, one frame in, already counts.
    script_from_next_frame("0 move 480 300\n0 press\n2 release\n");
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(shell::state.title_key_seen, 1);
}

TEST_F(Title, IncompleteSettingsEndInTheErrorScreen) {
    start("Only a title\n");
    ASSERT_EQ(core::settings.settings_incomplete, 1);
    ASSERT_TRUE(run_frames_until([] { return quiz::state.title_picture_counter >= 17; }, 200));
    // With incomplete settings the version label carries the X mark, and 120 such drawings are
    // expected over the frames run.
    EXPECT_EQ(count_trace("DrawFormatStringToHandle", "v10.35X"), 120);
    tap("RETURN");
    bool going_on = true;
    // The loop stops at the first frame that returns false, and the bound of 20 turns a loop that
    // never ends into a failure instead of a hang.
    for (int i = 0; i < 20 && going_on; ++i) going_on = shell::main_loop_frame();
    ASSERT_FALSE(going_on);
    // This path ends with result 1 while still in the title scene, whereas the close corner and
    // the frame limit end with 0.
    EXPECT_EQ(shell::state.loop_result, 1);
    EXPECT_EQ(core::scene_state.scene, scene_code::title);

    // Drawn over the title's last frame: nothing clears the back screen first.
    const size_t before = kit::trace_lines().size();
    shell::show_text_file_error();
    std::vector<std::string> drawn;
    for (size_t i = before; i < kit::trace_lines().size(); ++i)
        if (kit::trace_lines()[i].find("DrawStringToHandle") != std::string::npos) drawn.push_back(kit::trace_lines()[i]);
    // The design's four lines, then the file they are about, over a dark band.
    const char* texts[] = {"(フォルダを解凍してから起動してね！)", "An error related to text file occurred!!",
                           "Some vital text files or contents", "of the files might be deleted.",
                           "(The settings file system/sys.txt is missing or incomplete.)"};
    // The lines stand 60 apart from y 173, inside the band from y 150 to 460 that DrawBox covers.
    const int ys[] = {173, 233, 293, 353, 413};
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_GE(count_trace("DrawBox", "20\t150\t940\t460"), 1);
    for (int i = 0; i < 5; ++i) {
        const std::string& line = drawn[static_cast<size_t>(i)];
        EXPECT_NE(line.find(std::string("\t") + std::to_string(ys[i]) + "\t" + texts[i] + "\t255,255,255"),
                  std::string::npos)
            << line;
        const int w = GetDrawStringWidthToHandle(kit::from_utf8(texts[i]).c_str(), -1, core::assets.text_font[0]);
        EXPECT_NE(line.find(std::string("DrawStringToHandle\t") + std::to_string(483 - w / 2) + "\t"),
                  std::string::npos)
            << line;
    }
}

TEST_F(Title, CloseCornerEndsBeforeTheFrameIsShown) {
    start();
    ASSERT_TRUE(run_frames(2));
    ASSERT_EQ(core::window_form.window_mode, window_mode::full);
    // A press at (950, 5) in the full-screen window lands on the close corner.
    script_from_next_frame("0 move 950 5\n0 press\n");
    const int last = shell::state.frame_count;
    EXPECT_FALSE(shell::main_loop_frame());
    EXPECT_EQ(shell::state.loop_result, 0);
    // Nothing is flipped from that frame on, because the loop ends before ScreenFlip.
    EXPECT_EQ(count_trace("ScreenFlip", "", last), 0);
}

TEST_F(Title, FrameLimitEndsTheLoop) {
    start();
    // frame_limit ends the loop after exactly five frames, each of them flipped, well within the
    // ten-frame bound given to runs_to_end.
    shell::state.frame_limit = 5;
    EXPECT_TRUE(runs_to_end(10));
    EXPECT_EQ(shell::state.frame_count, 5);
    EXPECT_EQ(shell::state.loop_result, 0);
    EXPECT_EQ(count_trace("ScreenFlip", "", 0), 5);
}

TEST_F(Title, NoSettingsFileStillShowsTheTitle) {
    // With an empty settings file the built-in title still becomes the window text once, and the
    // label is drawn without the X mark.
    start("");
    EXPECT_EQ(kit::to_utf8(core::settings.title_text.c_str()), "Reelwise");
    EXPECT_EQ(count_trace("SetMainWindowText", "Reelwise"), 1);
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(count_trace("DrawFormatStringToHandle", "v10.35"), 1);
}

}  // namespace
