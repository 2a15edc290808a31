/*
 * Drives the quiz's answer screen through scripted keys and mouse clicks. The fixture starts a
 * run, reaches the hub and taps 1 to open the first question, then waits until that question takes
 * input. Each test taps keys or scripts moves and clicks, runs frames, and checks the shared
 * scene, quiz, slot, question bank and shell state, along with draw calls counted in the trace.
 * question_ready is the gate between answers: it waits for question_state 2, at least 25 frames
 * into the scene, unblocked input, no wrong-answer wait and no pending answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/kit_run.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "scenario_support.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "shell/shell_state.h"
#include "slot/slot_state.h"

namespace {

class Answer : public Scenario {
protected:
    // Scene 0 is the first question here. The test fails if that scene is not reached within 60
    // frames or if the question never opens.
    void SetUp() override {
        start();
        reach_hub();
        tap("1");
        ASSERT_TRUE(run_frames_until([] { return core::scene_state.scene == 0; }, 60));
        ASSERT_TRUE(question_ready());
    }
    // A question is shown and its input is open.
    bool question_ready() {
        // Gives up after 200 frames and returns false, so callers wrap it in ASSERT_TRUE.
        return run_frames_until(
            [] {
                const shell::State& s = shell::state;
                return quiz::state.question_state == 2 && core::scene_state.scene_frames >= 25 && !core::frame_input.input_blocked &&
                       s.wrong_wait == 0 && !core::scene_state.answer_pending;
            },
            200);
    }
    static std::string digit(int n) { return std::to_string(n); }
    static int correct() { return question_bank::state.correct_choice; }
    // Maps 1 to 2, 2 to 3, 3 to 4 and 4 to 1 (4 % 4 + 1 = 1), so for a correct choice in 1 to 4 it
    // is always another choice in the same range.
    static int wrong() { return correct() % 4 + 1; }
    void click_weak_list_button(int hold) {
        // Moves to the weak-list button and presses on the script's first frame, then releases
        // `hold` frames later.
        script_from_next_frame("0 move " + weak_button_point() + "\n0 press\n" + std::to_string(hold) + " release\n");
    }
};

TEST_F(Answer, ChoiceIsJudgedOnRelease) {
    // Holds the correct digit for 5 frames. While it is held, the answer is pending and already
    // marked right, but the scene does not move on.
    tap(digit(correct()), 5);
    ASSERT_TRUE(run_frames(5));
    EXPECT_EQ(core::scene_state.scene, 0);
    EXPECT_EQ(core::scene_state.answer_pending, 1);
    EXPECT_EQ(core::scene_state.answer_result, 1);
    EXPECT_EQ(core::scene_state.answer_held, 1);
    ASSERT_TRUE(run_frames(1));  // the release
    EXPECT_EQ(core::scene_state.scene, 1);
    EXPECT_EQ(core::scene_state.answer_pending, 0);
    // Power is still 4, the same as in the tests where nothing is judged, so a right answer costs
    // none.
    EXPECT_EQ(slot::state.power, 4);
    EXPECT_EQ(quiz::state.question_state, 1);  // the next scene asks its own question
}

TEST_F(Answer, WrongChoiceMarksTheCorrectRowThenAsksAgain) {
    // Trace counting starts here, so the row marks counted below are only the ones drawn for this
    // miss.
    const int frame = shell::state.frame_count;
    const int row = correct();
    tap(digit(wrong()));
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(slot::state.shot_request, 1);  // the miss shake starts with the press
    // A key press gives a fixed shake x of 960, while a click uses the pointer's x (see the
    // outside-click test).
    EXPECT_EQ(core::frame_input.shot_x, 960);
    ASSERT_TRUE(run_frames(2));
    // Power drops from 4 to 3 within the first three frames after the press.
    EXPECT_EQ(slot::state.power, 3);
    ASSERT_TRUE(run_frames(10));
    // The correct row's mark is drawn on 7 of the 13 frames run since the press.
    EXPECT_EQ(count_trace("DrawGraph", {answer_row_mark_at(row), "system/seikaiwaku.png#0"}, frame), 7);
    EXPECT_EQ(core::scene_state.scene, 0);
    EXPECT_EQ(shell::state.wrong_wait, 0);
    ASSERT_TRUE(question_ready());
}

TEST_F(Answer, EnterIsAPassAndPowerNeverDropsBelowOne) {
    // Each pass costs one power, 4 to 3 to 2 to 1, and the fourth pass leaves it at 1.
    for (int expected_power : {3, 2, 1, 1}) {
        tap("RETURN");
        ASSERT_TRUE(run_frames(3));
        EXPECT_EQ(slot::state.power, expected_power);
        EXPECT_EQ(core::scene_state.scene, 0);
        ASSERT_TRUE(question_ready());
    }
}

TEST_F(Answer, WeakListButtonAddsOnceAndKeepsPower) {
    // Held for 2 frames. The button marks the question as unscored and starts the wrong-answer
    // wait instead of taking power.
    click_weak_list_button(2);
    ASSERT_TRUE(run_frames(3));
    EXPECT_EQ(question_bank::state.weak_count, 1);
    EXPECT_EQ(quiz::state.no_score, 1);
    EXPECT_EQ(slot::state.power, 4);
    EXPECT_GT(shell::state.wrong_wait, 0);
}

TEST_F(Answer, HoldingFiveNeitherTogglesTheWeakListNorJudges) {
    // Key 5 stays down from here until the script lets it go below.
    script_from_next_frame("0 down 5\n");
    ASSERT_TRUE(run_frames(1));
    click_weak_list_button(10);
    ASSERT_TRUE(run_frames(10));
    EXPECT_EQ(question_bank::state.weak_count, 0);
    EXPECT_EQ(core::scene_state.answer_pending, 0);

    // The right digit pressed while 5 is held is not taken...
    tap(digit(correct()), 3);
    ASSERT_TRUE(run_frames(5));
    EXPECT_EQ(core::scene_state.answer_result, 0);
    // 5 is let go before the pass, so only the digit ignored while it was held can explain a wrong
    // judgement.
    script_from_next_frame("0 up 5\n");
    ASSERT_TRUE(run_frames(2));
    // ...so a later pass is still judged wrong.
    tap("RETURN");
    ASSERT_TRUE(run_frames(3));
    EXPECT_EQ(core::scene_state.scene, 0);
    // The pass alone costs one power, 4 to 3, the same as the first pass in the Enter test.
    EXPECT_EQ(slot::state.power, 3);
}

TEST_F(Answer, FiveReplaysASoundQuestionOnly) {
    // The replay asks the question display to start again (reveal_frame 23)
    // on the press frame; the display then moves it on by itself.
    quiz::state.reveal_frame = 30;
    tap("5");
    ASSERT_TRUE(run_frames(1));
    // The question is not a sound question yet, so the press leaves reveal_frame where the display
    // put it.
    EXPECT_NE(quiz::state.reveal_frame, 23);
    ASSERT_TRUE(run_frames(2));
    // media_kind 3 makes the question one that the numpad 5 below replays.
    question_bank::state.media_kind = 3;
    tap("NUMPAD5");
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(quiz::state.reveal_frame, 23);
    ASSERT_TRUE(run_frames(2));
    EXPECT_EQ(core::scene_state.answer_pending, 0);
    EXPECT_EQ(slot::state.power, 4);
    EXPECT_EQ(shell::state.wrong_wait, 0);
}

TEST_F(Answer, OutsideClickShakesAndJudgesNothing) {
    // Clicks at (300, 200), away from every answer row, and releases 2 frames later.
    script_from_next_frame("0 move 300 200\n0 press\n2 release\n");
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(slot::state.shot_request, 1);
    EXPECT_EQ(core::frame_input.shot_x, 300);
    ASSERT_TRUE(run_frames(3));
    EXPECT_EQ(core::scene_state.answer_pending, 0);
    EXPECT_EQ(slot::state.power, 4);
    EXPECT_EQ(shell::state.wrong_wait, 0);
}

TEST_F(Answer, ThreeCorrectAnswersReachTheResultAndAKeyReturnsToTheHub) {
    for (int scene = 1; scene <= 3; ++scene) {
        tap(digit(correct()));
        ASSERT_TRUE(run_frames(3));
        // After the nth correct answer the scene equals n, so the third answer lands on scene 3.
        ASSERT_EQ(core::scene_state.scene, scene);
        if (scene < 3) {
            ASSERT_TRUE(question_ready());
        }
    }
    // Quick answers slide the last reel first; the result takes keys once it
    // is open, and the next-page marker says so from then on, not before.
    const auto markers_from = [](int frame) { return count_trace("DrawGraph", "904\t490", frame); };
    const int result_from = kit::current_frame() + 1;
    ASSERT_TRUE(run_frames_until(
        [] { return core::scene_state.scene_frames >= 25 && !core::frame_input.input_blocked; }, 120));
    const int open_at = kit::current_frame();
    // No marker is drawn from the result's first frame up to the frame it opens.
    EXPECT_EQ(markers_from(result_from) - markers_from(open_at), 0);
    ASSERT_TRUE(run_frames(20));
    // Once the result is open, one marker is drawn per frame: 20 frames give 20 draws.
    EXPECT_EQ(markers_from(open_at + 1), 20);
    tap("SPACE");
    ASSERT_TRUE(run_frames(2));
    // Scene 5 with menu_screen 0 is the hub.
    EXPECT_EQ(core::scene_state.scene, 5);
    EXPECT_EQ(core::scene_state.menu_screen, 0);
    // Back in the hub the marker is gone.
    const int hub_from = kit::current_frame() + 1;
    ASSERT_TRUE(run_frames(5));
    EXPECT_EQ(markers_from(hub_from), 0);
}

}  // namespace
