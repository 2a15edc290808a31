// The media screen: it opens over a black mat, steps and toggles the play
// modes of the folders the learner presses, and closes on a key.
#include <gtest/gtest.h>

#include <string>

#include "core/screen.h"
#include "avatar/avatar_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/scene_state.h"
#include "kit/kit.h"
#include "kit/kit_run.h"
#include "media/media_library.h"
#include "media/player.h"
#include "media_test_support.h"
#include "core/stage_cover.h"

namespace {

class MediaScreen : public MediaTest {
protected:
    void SetUp() override {
        for (const char* name : {"a.wav", "b.wav", "c.wav"}) folder.write_wav(std::string("bgm/") + name, 5000);
        folder.write_picture("img/p.png", 32, 32);
        folder.write_picture("system/blackmatflashx3.png", 960, 136);
        start_playing();
        reach_hub();
        core::set_menu_screen(333);
        ASSERT_TRUE(run_frames_until([] { return media::state.screen_level == 20; }, 40));
    }
    // A press of `frames` frames on row k of the track list at x.
    void press_row(int x, int k, int frames = 1) {
        const int y = 97 + 44 * k - 10;
        click(x, y, frames);
    }
    void close_screen() {
        script_from_next_frame("0 down RETURN\n3 up RETURN\n");
        ASSERT_TRUE(run_frames_until([] { return core::scene_state.menu_screen == 0; }, 40));
    }
    static int track_mode() { return media::state.libraries[media::track_kind].play_modes[0]; }
    static constexpr int left = 290;
    static constexpr int name = 350;
    static constexpr int right = 420;
};

TEST_F(MediaScreen, OpensOverTheMatAfterFiveFrames) {
    close_screen();
    core::set_menu_screen(333);
    const int from = frame() + 1;
    ASSERT_TRUE(run_frames(30));
    std::string frames;
    for (const std::string& line : trace_matching("DrawExtendGraph", {"0\t0\t960\t540"}, from)) {
        const std::string label = fields_of(line)[6];
        if (label.rfind("system/blackmatflashx3.png#", 0) == 0) frames += label.back();
    }
    EXPECT_EQ(frames, "0001112222222222222222222") << "levels 1..20 from the sixth frame";
    EXPECT_EQ(core::stage_cover.panel_open, 1);
    EXPECT_EQ(quiz::state.next_page_marker, 1);
}

TEST_F(MediaScreen, PressingRightCyclesOnThroughEveryFileAndOn) {
    const char* titles[] = {"a.wav", "b.wav", "c.wav"};
    for (int expected : {1, 2, 3, 0}) {
        press_row(right, 0);
        ASSERT_TRUE(run_frames(12));
        EXPECT_EQ(track_mode(), expected);
        if (expected > 0) {
            EXPECT_EQ(kit::to_utf8(media::state.title_text.c_str()), titles[expected - 1]);
        }
    }
    press_row(left, 0);
    ASSERT_TRUE(run_frames(12));
    EXPECT_EQ(track_mode(), 3);
    EXPECT_EQ(core::scene_state.menu_screen, 333);
}

TEST_F(MediaScreen, TheNameTogglesTheFolderOffAndOn) {
    press_row(name, 0);
    ASSERT_TRUE(run_frames(12));
    EXPECT_EQ(track_mode(), media::mode_off);
    EXPECT_EQ(media::state.track_enabled_total, 0);
    EXPECT_EQ(count_trace("DrawStringToHandle", {"OFF"}, frame()), 1);
    press_row(name, 0);
    ASSERT_TRUE(run_frames(12));
    EXPECT_EQ(track_mode(), 0);
    EXPECT_EQ(media::state.track_enabled_total, 3);
}

TEST_F(MediaScreen, AHeldPressActsOnceInTenFrames) {
    press_row(right, 0, 25);
    ASSERT_TRUE(run_frames(26));
    EXPECT_EQ(track_mode(), 3);
}

TEST_F(MediaScreen, AKeyClosesTheScreen) {
    script_from_next_frame("0 down RETURN\n3 up RETURN\n");
    ASSERT_TRUE(run_frames(5));
    EXPECT_EQ(media::state.screen_closing, 1);
    const int clicks = count_trace("PlaySoundMem", {}, frame() - 4);
    EXPECT_EQ(clicks, 1) << "one key click for the press";
    // The clock as the closing frame starts: the virtual clock moves 16 or
    // 17 ms a frame, so it is read rather than reckoned back.
    int closing_frame_time = 0;
    for (int i = 0; i < 30 && core::scene_state.menu_screen != 0; ++i) {
        closing_frame_time = GetNowCount();
        ASSERT_TRUE(run_frames(1));
    }
    ASSERT_EQ(core::scene_state.menu_screen, 0);
    EXPECT_EQ(core::stage_cover.panel_open, 0);
    EXPECT_EQ(quiz::state.next_page_marker, 0);
    EXPECT_EQ(media::state.screen_level, 0);
    EXPECT_EQ(question_bank::state.question_start_time, closing_frame_time) << "the closing frame's time";
}

}  // namespace

namespace {

// The title line at the top stands over the lists' panel, whose top edge
// would otherwise cut off the bottom of the track's name.
TEST_F(MediaScreen, TheTrackNameIsDrawnOverThePanel) {
    press_row(right, 0);
    ASSERT_TRUE(run_frames(2));
    const int f = frame();
    int panel_at = -1;
    int title_at = -1;
    int k = 0;
    // The panel is drawn at (40, y_offset + 30).
    const std::string panel = "40\t" + std::to_string(core::screen.y_offset + 30);
    for (const std::string& line : kit::trace_lines()) {
        const std::vector<std::string> fields = fields_of(line);
        if (fields.size() > 3 && fields[0] == std::to_string(f)) {
            if (fields[1] == "DrawGraph" && fields[2] + "\t" + fields[3] == panel) panel_at = k;
            if (fields[1] == "DrawFormatStringToHandle" && line.find("a.wav") != std::string::npos) title_at = k;
        }
        ++k;
    }
    ASSERT_GE(panel_at, 0);
    ASSERT_GE(title_at, 0);
    EXPECT_GT(title_at, panel_at);
}

}  // namespace
