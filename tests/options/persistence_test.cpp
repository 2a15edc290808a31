// Progress survives a restart however the learner leaves: through the hub's
// exit row, by closing the window from the desktop, or by the close corner.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "core/background_load.h"
#include "media/media_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/screen.h"
#include "core/scene_state.h"
#include "core/window_form.h"
#include "shell/shell_state.h"
#include "slot/slot_state.h"
#include "kit/text16.h"
#include "options_fixture.h"

namespace {

// sys.txt whose line 9 adds 100000 coins when the main loop starts.
constexpr const char* bonus_settings = "Reelwise Test\n-t\nhttps://example.org/\n\nDEFAULT\n0\n1\n7\n10\n0\n";

// The three ways out that the cases try. The exit row allows 200 frames to finish; the other two
// must end the program within 2 frames.
enum class Ending { exit_row, desktop_close, close_corner };

struct LeaveCase {
    const char* name;
    Ending ending;
    bool windowed;  // leave full screen before playing
};

// Each parameter plays one game, leaves one way, restarts and checks what came back.
class Persistence : public OptionsTest, public ::testing::WithParamInterface<LeaveCase> {
protected:
    // True once a question can be answered: scene 2 or below, question_state 2, at least 25 frames
    // into the scene, no media loading, no wrong-answer wait and no answer pending.
    static bool question_ready() {
        const shell::State& s = shell::state;
        return core::scene_state.scene <= 2 && quiz::state.question_state == 2 && core::scene_state.scene_frames >= 25 &&
               !core::background_load.media_loading && s.wrong_wait == 0 && !core::scene_state.answer_pending;
    }
    // A game in which the first question goes on the weak list through its
    // button, then every question is answered right until the result.
    void play_a_game_marking_a_weak_question() {
        tap("1");
        ASSERT_TRUE(run_frames_until(question_ready, 200));
        // The weak-list button is found 70 below the screen's y offset, so the same click works in
        // both window modes.
        click(50, core::screen.y_offset + 70);
        ASSERT_TRUE(run_frames_until([] { return question_bank::state.weak_count == 1; }, 10));
        // At most six answers are given, each by tapping the key of the correct choice. The loop
        // stops early once the result scene, 3, arrives.
        for (int answers = 0; core::scene_state.scene <= 2 && answers < 6; ++answers) {
            ASSERT_TRUE(run_frames_until([] { return question_ready() || core::scene_state.scene == 3; }, 200));
            if (core::scene_state.scene == 3) break;
            tap(std::to_string(question_bank::state.correct_choice));
            ASSERT_TRUE(run_frames(4));
        }
        // Waits until the result scene has run 25 frames and its panel has slid in. SPACE then
        // leads to scene 5 and on to the hub.
        ASSERT_TRUE(run_frames_until(
            [] { return core::scene_state.scene == 3 && core::scene_state.scene_frames >= 25 && quiz::state.panel_slide <= 0; },
            300));
        tap("SPACE");
        ASSERT_TRUE(run_frames_until([] { return core::scene_state.scene == 5; }, 20));
        ASSERT_TRUE(settle_hub());
    }
    void leave(Ending ending) {
        switch (ending) {
        case Ending::exit_row:
            click(100, 280);
            ASSERT_TRUE(runs_to_end(200));
            break;
        case Ending::desktop_close: {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            ASSERT_EQ(SDL_PushEvent(&quit), 1);
            ASSERT_TRUE(runs_to_end(2));
            break;
        }
        case Ending::close_corner:
            // The corner click needs window_mode above 0, which is why this ending is paired only
            // with full screen.
            ASSERT_GT(core::window_form.window_mode, 0);
            click(950, 5);
            ASSERT_TRUE(runs_to_end(2));
            break;
        }
    }
};

TEST_P(Persistence, ProgressIsBackAfterARestart) {
    const LeaveCase& c = GetParam();
    write_game_files(bonus_settings);
    start(c.ending == Ending::desktop_close);
    reach_hub();
    // The bonus line has added its coins, so the count checked after the restart is far from the
    // default 0.
    ASSERT_GE(slot::state.coins, 100000);
    if (c.windowed) {
        click(930, 180);  // the side button that leaves full screen
        ASSERT_TRUE(run_frames_until([] { return core::window_form.saved_window_mode == 0; }, 10));
        ASSERT_TRUE(settle_hub());
    }
    play_a_game_marking_a_weak_question();
    question_bank::state.set_weight[0] = 4;  // as the set panel leaves it
    const int coins = slot::state.coins;
    const std::string weak_question = kit::to_utf8(question_bank::state.weak_list[0].question.c_str());
    const std::string weak_answer = kit::to_utf8(question_bank::state.weak_list[0].answer.c_str());
    ASSERT_FALSE(weak_answer.empty());
    leave(c.ending);
    // The save must have the full record_size bytes, whichever way the game was left.
    ASSERT_TRUE(exists(save_file));
    EXPECT_EQ(read_file(save_file).size(), static_cast<size_t>(record_size));

    // The restart uses the plain settings without the bonus line. The coins must therefore come
    // back exactly as saved, not 100000 higher.
    write_game_files(sys_txt());
    start();
    EXPECT_EQ(slot::state.coins, coins);
    EXPECT_EQ(question_bank::state.set_weight[0], 4);
    ASSERT_EQ(question_bank::state.weak_count, 1);
    EXPECT_EQ(kit::to_utf8(question_bank::state.weak_list[0].question.c_str()), weak_question);
    EXPECT_EQ(kit::to_utf8(question_bank::state.weak_list[0].answer.c_str()), weak_answer);
    // saved_window_mode 0 means windowed and 1 full screen. One frame later it is applied as
    // window_mode 0 or 3.
    EXPECT_EQ(core::window_form.saved_window_mode, c.windowed ? 0 : 1);
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(core::window_form.window_mode, c.windowed ? 0 : 3);
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, Persistence,
    ::testing::Values(LeaveCase{"through_the_exit_row", Ending::exit_row, true},
                      LeaveCase{"through_the_exit_row_in_full_screen", Ending::exit_row, false},
                      LeaveCase{"closing_the_window", Ending::desktop_close, true},
                      LeaveCase{"by_the_close_corner", Ending::close_corner, false}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

// Leaving during the goodbye after the exit screen has saved writes nothing more.
TEST_F(OptionsTest, ClosingDuringTheGoodbyeDoesNotSaveAgain) {
    write_game_files();
    start(true);
    reach_hub();
    click(100, 280);
    // Three frames after the exit click the save is on disk. Removing it makes any second save
    // show up as a new file.
    ASSERT_TRUE(run_frames(3));
    ASSERT_TRUE(exists(save_file));
    std::filesystem::remove(folder.path() / save_file);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    ASSERT_TRUE(runs_to_end(2));
    // No file here means the quit during the goodbye wrote nothing.
    EXPECT_FALSE(exists(save_file));
}

}  // namespace
