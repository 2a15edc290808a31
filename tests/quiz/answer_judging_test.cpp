// An answer is taken when its key or click goes down and judged when
// everything is released: what each input means on the question screen.
#include <string>

#include "kit/kit.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "quiz_test_support.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "shell/shell_state.h"
#include "slot/slot_state.h"

namespace {

// Each test writes these words as questions/words.txt, and the text quizzes below draw their
// questions and choices from them.
constexpr const char* word_questions = "dog\ninu\ncat\nneko\nbird\ntori\nfish\nsakana\nhorse\numa\ncow\nushi\n";

class AnswerJudging : public QuizTest {
protected:
    // Writes the configuration with the given wrong-answer wait, the words and the quiz assets,
    // then starts the program and runs it to the first question; each test case calls it again
    // after a fresh SetUp.
    void start_text_quiz(int wrong_wait_frames = 7) {
        folder.write("system/sys.txt", sys_txt(wrong_wait_frames, 0));
        folder.write("questions/words.txt", word_questions);
        write_quiz_assets();
        start();
        to_question();
    }
    // The key of choice n on the main row or the keypad.
    static std::string digit(int n, bool keypad) { return (keypad ? "NUMPAD" : "") + std::to_string(n); }
    int correct() const { return question_bank::state.correct_choice; }
    // Rotates the correct number by one within 1..4 and never returns it: 1 gives 2, 3 gives 4, 4
    // gives 1.
    int a_wrong_choice() const { return correct() % 4 + 1; }
    static std::string row_point(int n) { return answer_row_point(n); }
    // Frames of the wrong-answer mark on row `row` (the correct one).
    static int marks_from(int from, int row) {
        // Counts the DrawGraph trace entries from frame `from` on that match both the mark's
        // position for the row and the mark picture; each entry is one drawn frame.
        return count_trace("DrawGraph", {answer_row_mark_at(row), "system/seikaiwaku.png#0"}, from);
    }
};

// A key press or click only registers the answer while it is held; judging waits for the release,
// so the counts stay at zero for the 20 held frames.
TEST_F(AnswerJudging, EachInputIsJudgedOnItsRelease) {
    enum Kind { right_key, right_keypad, wrong_key, enter, space, right_click, wrong_click };
    const struct {
        const char* name;
        Kind kind;
        bool right;
    } cases[] = {
        {"correct digit", right_key, true},     {"correct keypad digit", right_keypad, true},
        {"wrong digit", wrong_key, false},      {"Enter passes", enter, false},
        {"Space passes", space, false},         {"click on the correct row", right_click, true},
        {"click on a wrong row", wrong_click, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_text_quiz();
        std::string down;
        std::string up;
        switch (c.kind) {
        case right_key: down = "0 down " + digit(correct(), false); break;
        case right_keypad: down = "0 down " + digit(correct(), true); break;
        case wrong_key: down = "0 down " + digit(a_wrong_choice(), false); break;
        case enter: down = "0 down RETURN"; break;
        case space: down = "0 down SPACE"; break;
        case right_click: down = "0 move " + row_point(correct()) + "\n0 press"; break;
        case wrong_click: down = "0 move " + row_point(a_wrong_choice()) + "\n0 press"; break;
        }
        // The release line mirrors the press: clicks end with "20 release", and keys end with "20
        // up" plus the key name cut from the last space, so "0 down NUMPAD3" gives "20 up
        // NUMPAD3".
        up = down.find("press") != std::string::npos ? "20 release" : "20 up" + down.substr(down.rfind(' '));
        script_from_next_frame(down + "\n" + up + "\n");
        // Read before any frame runs, because a wrong answer leads to a new question with its own
        // correct_choice.
        const int right_row = correct();

        // Held: registered with a click sound, nothing judged yet.
        ASSERT_TRUE(run_frames(20));
        // answer_pending is 1 while the answer is registered but not yet judged.
        EXPECT_EQ(core::scene_state.answer_pending, 1);
        EXPECT_EQ(core::scene_state.scene, 0);
        EXPECT_EQ(quiz::state.answered_count, 0);
        // Power starts at 4 and does not change while the key is held.
        EXPECT_EQ(slot::state.power, 4);
        // One of three click sounds plays, and the test accepts any of them.
        EXPECT_GE(count_trace("PlaySoundMem", {"system/key1.wav"}) + count_trace("PlaySoundMem", {"system/key2.wav"}) +
                      count_trace("PlaySoundMem", {"system/key3.wav"}),
                  1);

        // Released: judged on this very frame.
        ASSERT_TRUE(run_frames(1));
        // Enter and Space pass the question and are judged like a wrong answer: power falls to 3,
        // the wrong streak starts and the scene stays 0.
        EXPECT_EQ(core::scene_state.answer_pending, 0);
        EXPECT_EQ(quiz::state.answered_count, 1);
        EXPECT_EQ(quiz::state.correct_count, c.right ? 1 : 0);
        EXPECT_EQ(core::scene_state.scene, c.right ? 1 : 0);
        EXPECT_EQ(slot::state.power, c.right ? 4 : 3);
        EXPECT_EQ(quiz::state.correct_streak, c.right ? 1 : 0);
        EXPECT_EQ(quiz::state.wrong_streak, c.right ? 0 : 1);
        const int after = frame();
        ASSERT_TRUE(run_frames(10));
        // The correct row is marked only after a wrong answer or a pass.
        EXPECT_EQ(marks_from(after, right_row) > 0, !c.right);
        // One TEST_F runs all the cases, so the fixture is torn down and rebuilt to start each
        // case from a fresh program.
        TearDown();
        SetUp();
    }
}

// The mark on the correct row lasts as many frames as the configured wait, but at least one: a
// wait of 0 still draws it once.
TEST_F(AnswerJudging, WrongAnswerMarksTheCorrectRowThenANewQuestionFollows) {
    const struct {
        int wrong_wait_frames, marked_frames;
    } cases[] = {{7, 7}, {0, 1}, {20, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wrong_wait_frames);
        start_text_quiz(c.wrong_wait_frames);
        const int first_start = question_bank::state.question_start_time;
        const int right_row = correct();
        // The wrong key goes down on the first scripted frame and comes up on the next, so the
        // answer is judged within the two frames run.
        script_from_next_frame("0 down " + digit(a_wrong_choice(), false) + "\n1 up " + digit(a_wrong_choice(), false) + "\n");
        ASSERT_TRUE(run_frames(2));
        const int after = frame();
        EXPECT_EQ(shell::state.wrong_wait, 1);
        // Five spare frames let the mark end and the next question start before the checks.
        ASSERT_TRUE(run_frames(c.marked_frames + 5));
        EXPECT_EQ(marks_from(after, right_row), c.marked_frames);
        // The same scene asks a new question.
        EXPECT_EQ(core::scene_state.scene, 0);
        // The scene stays 0, and a new start time shows that a fresh question replaced the missed
        // one.
        EXPECT_EQ(quiz::state.question_state, 2);
        EXPECT_NE(question_bank::state.question_start_time, first_start);
        TearDown();
        SetUp();
    }
}

TEST_F(AnswerJudging, TheTimeAKeyIsHeldBeforeItsReleaseDoesNotCount) {
    // 1000 / 60 is 16 in integer arithmetic; it is used only for the tolerance below.
    constexpr int ms_per_frame = 1000 / 60;
    // Frames are counted on the virtual clock, 60 a second.
    const auto frames_of = [](int ms) { return ms * 60 / 1000; };
    const struct {
        const char* name;
        bool wait_past_limit;  // the press comes after the quick limit
        bool hold_past_limit;  // the key stays down past the quick limit
        bool quick;
    } cases[] = {
        {"quick press held long is still quick", false, true, true},
        {"quick press released at once is quick", false, false, true},
        {"late press released at once is slow", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_text_quiz();
        const int limit = question_bank::state.quick_limit;
        const int start = question_bank::state.question_start_time;
        // Precondition: more than 200 ms of the limit remain, so a press right away is still
        // quick.
        ASSERT_GT(limit, GetNowCount() - start + 200);
        if (c.wait_past_limit) {
            // Thirty frames past the limit, about 500 ms, make the press late.
            ASSERT_TRUE(run_frames(frames_of(limit) + 30));
        }
        const int pressed_at = GetNowCount();
        // The key stays down either 60 frames beyond the whole limit or only 2 frames.
        const int held = c.hold_past_limit ? frames_of(limit) + 60 : 2;
        const std::string key = digit(correct(), false);
        script_from_next_frame("0 down " + key + "\n" + std::to_string(held) + " up " + key + "\n");
        ASSERT_TRUE(run_frames(held));
        EXPECT_EQ(core::scene_state.answer_pending, 1);
        EXPECT_EQ(quiz::state.answered_count, 0);

        ASSERT_TRUE(run_frames(1));
        EXPECT_EQ(quiz::state.correct_count, 1);
        // answer_time runs from the question's start to the press, not the release, within a
        // tolerance of two frames (32 ms).
        EXPECT_NEAR(quiz::state.answer_time, pressed_at - start, 2 * ms_per_frame);
        // assist is granted only for a quick answer, and quickness is judged by the press time, so
        // a quick press held past the limit still counts.
        EXPECT_EQ(slot::state.assist, c.quick ? 1 : 0);
        // The next press starts from nothing.
        ASSERT_TRUE(run_frames(2));
        // The held time is cleared once the answer has been judged.
        EXPECT_EQ(quiz::state.hold_ms, 0);
        TearDown();
        SetUp();
    }
}

// Five passes from power 4 would go below zero, but power stops at 1 while the wrong streak and
// the answer count keep counting.
TEST_F(AnswerJudging, PowerNeverFallsBelowOne) {
    start_text_quiz(0);
    for (int i = 0; i < 5; ++i) {
        script_from_next_frame("0 down RETURN\n1 up RETURN\n");
        ASSERT_TRUE(run_frames(2));
        // With a wait of 0, the next question is ready two frames after each pass.
        ASSERT_TRUE(question_ready());
    }
    EXPECT_EQ(slot::state.power, 1);
    EXPECT_EQ(quiz::state.wrong_streak, 5);
    EXPECT_EQ(quiz::state.answered_count, 5);
}

// A text question has only four choices, so 5 on either row registers nothing: no pending answer,
// no click sound and no judgement.
TEST_F(AnswerJudging, KeyFiveOnATextQuestionDoesNothing) {
    start_text_quiz();
    const int reveal = quiz::state.reveal_frame;
    // The script starts on the next frame, so sounds are counted from there.
    const int from = frame() + 1;
    script_from_next_frame("0 down 5\n10 up 5\n0 down NUMPAD5\n10 up NUMPAD5\n");
    ASSERT_TRUE(run_frames(15));
    EXPECT_EQ(core::scene_state.answer_pending, 0);
    EXPECT_EQ(quiz::state.answered_count, 0);
    EXPECT_EQ(core::scene_state.scene, 0);
    // The reveal frame may move on but never goes back.
    EXPECT_GE(quiz::state.reveal_frame, reveal);
    EXPECT_EQ(count_trace("PlaySoundMem", {"system/key1.wav"}, from) + count_trace("PlaySoundMem", {"system/key2.wav"}, from) +
                  count_trace("PlaySoundMem", {"system/key3.wav"}, from),
              0);
}

// The weak-list button saves the shown question and moves on like a missed question, but without
// losing power, counting an answer or starting a wrong streak.
TEST_F(AnswerJudging, WeakListButtonSkipsTheQuestionWithoutPenalty) {
    start_text_quiz();
    const std::u16string line(question_bank::state.question_line1.c_str());
    const int right_row = correct();
    script_from_next_frame("0 move " + weak_button_point() + "\n0 press\n3 release\n");
    ASSERT_TRUE(run_frames(4));
    const int after = frame();
    EXPECT_EQ(question_bank::state.weak_count, 1);
    EXPECT_EQ(std::u16string(question_bank::state.weak_list[0].question.c_str()), line);
    EXPECT_EQ(slot::state.power, 4);
    EXPECT_EQ(quiz::state.answered_count, 0);
    EXPECT_EQ(quiz::state.wrong_streak, 0);
    EXPECT_EQ(core::scene_state.scene, 0);
    ASSERT_TRUE(run_frames(10));
    // The correct row is still marked for the 7 frames of the configured wait before the next
    // question.
    EXPECT_EQ(marks_from(after, right_row), 7);
    EXPECT_EQ(quiz::state.question_state, 2);
}

// A click that hits no region records a hit code and its x position and requests a shot, but
// registers no answer.
TEST_F(AnswerJudging, ClickOutsideEveryRegionShakesAndJudgesNothing) {
    start_text_quiz();
    script_from_next_frame("0 move 300 100\n0 press\n5 release\n");
    ASSERT_TRUE(run_frames(1));
    // 50 is the hit code the test expects for a click outside every region.
    EXPECT_EQ(core::frame_input.hit_code, 50);
    EXPECT_EQ(core::frame_input.shot_x, 300);
    EXPECT_EQ(slot::state.shot_request, 1);
    EXPECT_EQ(core::scene_state.answer_pending, 0);
    ASSERT_TRUE(run_frames(10));
    EXPECT_EQ(quiz::state.answered_count, 0);
    EXPECT_EQ(slot::state.power, 4);
    EXPECT_EQ(core::scene_state.scene, 0);
    EXPECT_EQ(shell::state.wrong_wait, 0);
}

}  // namespace
