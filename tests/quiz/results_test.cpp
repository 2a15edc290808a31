// The results screen: the run's statistics, nine pages of past questions that
// wrap around, sound and picture pages, and questions shown as text when
// their media cannot be shown.
#include <string>

#include "core/assets.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/screen.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "shell/shell_state.h"
#include "slot/slot_state.h"
#include "kit/kit.h"
#include "kit/kit_run.h"
#include "quiz_test_support.h"

namespace {

// Each Results test begins on the hub with four word pairs as questions and 40 x 40 placeholders
// for the results window's pictures.
class Results : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        folder.write("system/sys.txt", sys_txt(7, 0));
        folder.write("questions/words.txt", "dog\ninu\ncat\nneko\nbird\ntori\nfish\nsakana\n");
        write_quiz_assets();
        for (const char* picture : {"system/status.png", "system/kakomonwindow.png", "system/mousescr.png"})
            folder.write_picture(picture, 40, 40);
        folder.write_picture("system/reel02.png", 600, 30);
        start();
        // Once the title counter reaches 17, Enter is pressed and is released two frames later;
        // the hub counts as ready when scene 5 shows menu 0 for 25 frames with input unblocked.
        ASSERT_TRUE(run_frames_until([] { return quiz::state.title_picture_counter >= 17; }, 400));
        script_from_next_frame("0 down RETURN\n2 up RETURN\n");
        ASSERT_TRUE(run_frames_until(
            [] {
                return core::scene_state.scene == 5 && core::scene_state.menu_screen == 0 && core::scene_state.scene_frames >= 25 && !core::frame_input.input_blocked;
            },
            300));
    }
    // Key 2 on the hub, then frames until the page has been fully revealed.
    void open_results() {
        script_from_next_frame("0 down 2\n2 up 2\n");
        ASSERT_TRUE(run_frames(1));
        // One frame after key 2 the hub must already be on menu screen 4; the reveal then has 40
        // frames to reach 20.
        ASSERT_EQ(core::scene_state.menu_screen, 4);
        ASSERT_TRUE(run_frames_until([] { return quiz::state.results.page_reveal == 20; }, 40));
    }
    void turn_page() {
        script_from_next_frame("0 down RETURN\n2 up RETURN\n");
        // The page turns on the frame that handles the release, which is the third after the
        // press, so three frames run before waiting for page_switch to fall back to 0.
        ASSERT_TRUE(run_frames(3));
        ASSERT_TRUE(run_frames_until([] { return quiz::state.results.page_switch == 0; }, 60));
    }
    // frame_count has already moved past the frame just drawn, so that frame is one less.
    static int last_frame() { return shell::state.frame_count - 1; }
    static int yo() { return core::screen.y_offset; }
    // Formats a position the way trace lines hold it: x, a tab, then y.
    static std::string at(int x, int y) { return std::to_string(x) + "\t" + std::to_string(y); }
    // Measures with the same font handle and "%d" format that drawing uses, so the expected
    // positions match to the pixel.
    static int width(int value, int font) { return GetDrawFormatStringWidthToHandle(font, u"%d", value); }
};

// Seven right out of ten gives 3 wrong and 30 percent wrong as derived values. Centred numbers sit
// at column - 2 x (width / 2), and the integer halving drops a pixel on odd widths: a width of 33
// gives 404 - 32. Right-aligned numbers sit at column - width.
TEST_F(Results, StatisticsOfTenAnswersSevenRight) {
    quiz::state.answered_count = 10;
    quiz::state.correct_count = 7;
    quiz::state.accuracy_percent = 70;
    slot::state.best_coins = 123;
    open_results();
    const core::Assets& a = core::assets;
    const struct {
        int value, x, y;
    } cases[] = {
        {7, 404 - 2 * (width(7, a.georgia_60) / 2), 42},
        {70, 480 - 2 * (width(70, a.georgia_28) / 2), 66},
        {30, 480 - width(30, a.georgia_28), 138},
        {3, 404 - width(3, a.georgia_60), 114},
        {123, 484 - width(123, a.georgia_60), 186},
    };
    for (const auto& c : cases) {
        const std::string text = std::to_string(c.value);
        // Each number is drawn once in white at its place and once in 1,1,1 two pixels right and
        // down, both on the last frame.
        EXPECT_EQ(count_trace("DrawFormatStringToHandle", {at(c.x, yo() + c.y) + "\t255,255,255", text}, last_frame()), 1)
            << text;
        EXPECT_EQ(count_trace("DrawFormatStringToHandle", {at(c.x + 2, yo() + c.y + 2) + "\t1,1,1", text}, last_frame()), 1)
            << "shadow of " << text;
    }
}

TEST_F(Results, NoAnswerYetShowsZeroWrongShare) {
    open_results();
    // With nothing answered, the wrong share still prints as 0, right-aligned on column 480.
    const int x = 480 - width(0, core::assets.georgia_28);
    EXPECT_EQ(count_trace("DrawFormatStringToHandle", {at(x, yo() + 138) + "\t255,255,255", "0"}, last_frame()), 1);
}

TEST_F(Results, NinePagesOfPlaceholdersWrapAround) {
    open_results();
    // 2 x (229 - 2 - 15) = 424, so the answer line sits 424 pixels below y_offset.
    const int answer_y = yo() + 2 * (229 - 2 - 15);
    // Turns 0 to 9 visit ten pages over nine slots, so turn 9 shows page 0 again and its label
    // reads 1.
    for (int turn = 0; turn <= 9; ++turn) {
        SCOPED_TRACE(turn);
        EXPECT_EQ(quiz::state.results.page, turn % 9);
        EXPECT_EQ(count_trace("DrawFormatStringToHandle", {at(846, yo() + 472) + "\t255,255,255", std::to_string(turn % 9 + 1)},
                        last_frame()),
                  1);
        // Empty past-log entries show "N/A" in both the question and the answer places.
        EXPECT_EQ(count_trace("DrawStringToHandle", {at(90, yo() + 328) + "\tN/A"}, last_frame()), 1);
        EXPECT_EQ(count_trace("DrawStringToHandle", {at(90, answer_y) + "\tN/A"}, last_frame()), 1);
        if (turn < 9) turn_page();
    }
}

TEST_F(Results, PageSwitchShrinksTheWindowAndGrowsItBack) {
    open_results();
    script_from_next_frame("0 down RETURN\n2 up RETURN\n");
    // Enter goes down on the first frame and up on the third. After two frames the page has not
    // moved, and one frame later it has turned and the switch animation has begun.
    ASSERT_TRUE(run_frames(2));
    EXPECT_EQ(quiz::state.results.page, 0) << "the page turns when Enter is let go";
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(quiz::state.results.page, 1);
    EXPECT_EQ(quiz::state.results.page_switch, 1);
    const int from = shell::state.frame_count;
    ASSERT_TRUE(run_frames_until([] { return quiz::state.results.page_switch == 0; }, 60));
    EXPECT_EQ(quiz::state.results.page_reveal, 20);
    // The count starts after the switch began, so it covers the 19 draws from reveal 2 to 20.
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"system/kakomonwindow.png#0"}, from), 19) << "drawn from reveal 2 to 20";
}

TEST_F(Results, SoundPagePlaysOnceAndAgainFromItsButton) {
    folder.write_wav("questions/sounds/bell.wav");
    question_bank::State& bank = question_bank::state;
    bank.question_folder.set(u"questions");
    // The played path is the question folder, line1 and line2 joined: questions/sounds/bell.wav.
    bank.past_log[0].line1.set(u"sounds/");
    bank.past_log[0].line2.set(u"bell.wav");
    bank.past_log[0].answer.set(u"bell");
    const int from = shell::state.frame_count;
    open_results();
    // Opening the page plays its sound once, without any click.
    EXPECT_EQ(count_trace("PlaySoundMem", {"questions/sounds/bell.wav"}, from), 1);
    EXPECT_EQ(count_trace("DrawStringToHandle", {at(90, yo() + 298) + "\tSound Quiz"}, last_frame()), 1);
    EXPECT_EQ(count_trace("DrawGraph", {at(204, yo() + 348) + "\tsystem/repeat.png#0"}, last_frame()), 1);
    EXPECT_EQ(quiz::state.results.page_has_sound, 1);
    // The pointer goes to (300, yo + 390), inside the repeat picture drawn at (204, yo + 348). It
    // presses on the first frame and releases on the third, so four frames take in the release.
    script_from_next_frame("0 move 300 " + std::to_string(yo() + 390) + "\n0 press\n2 release\n");
    ASSERT_TRUE(run_frames(4));
    // The count runs from before opening, so the total of 2 is the automatic play plus the button.
    EXPECT_EQ(count_trace("PlaySoundMem", {"questions/sounds/bell.wav"}, from), 2);
    EXPECT_EQ(quiz::state.results.page, 0) << "the sound button does not turn the page";
    EXPECT_EQ(quiz::state.results.closing, 0);
}

TEST_F(Results, PicturePageAndAPictureThatCannotBeLoaded) {
    folder.write_picture("questions/pics/cat.png", 64, 48);
    question_bank::State& bank = question_bank::state;
    bank.question_folder.set(u"questions");
    bank.past_log[0].line1.set(u"pics/");
    bank.past_log[0].line2.set(u"cat.png");
    bank.past_log[0].answer.set(u"cat");
    bank.past_log[1].line1.set(u"pics/");
    bank.past_log[1].line2.set(u"gone.png");
    bank.past_log[1].answer.set(u"gone");
    // The scale is 156 / 48 = 3.25, which makes 64 into 208: x runs 223 to 431 and y runs 298 to
    // 454.
    open_results();
    // 64 x 48 in the 406 x 156 box: as high as the box, in its own shape, centred.
    EXPECT_EQ(count_trace("DrawExtendGraph", {at(223, yo() + 298) + "\t" + at(431, yo() + 454) + "\tquestions/pics/cat.png#0\t1"},
                    last_frame()),
              1);
    EXPECT_EQ(count_trace("DrawStringToHandle", {at(90, yo() + 298) + "\tQ:"}, last_frame()), 1);
    turn_page();
    // A picture that does not load falls back to text: line1 at (90, 298), line2 at (110, 376),
    // and no "Q:" label.
    EXPECT_EQ(count_trace("DrawStringToHandle", {at(90, yo() + 298) + "\tpics/"}, last_frame()), 1);
    EXPECT_EQ(count_trace("DrawStringToHandle", {at(110, yo() + 376) + "\tgone.png"}, last_frame()), 1);
    EXPECT_EQ(count_trace("DrawStringToHandle", {"Q:"}, last_frame()), 0);
}

// A question folder and lines too long for a path are not cut into another
// file's name (here one that would end in ".png"): the page shows the text.
TEST_F(Results, PathThatDoesNotFitIsShownAsText) {
    question_bank::State& bank = question_bank::state;
    bank.question_folder.set(std::u16string(259, u'q').c_str());
    bank.past_log[0].line1.set(std::u16string(1070, u'a').c_str());
    bank.past_log[0].line2.set(u"b.pngcccccccccc");
    bank.past_log[0].answer.set(u"ok");
    const int from = shell::state.frame_count;
    open_results();
    // Since opening there has been no LoadGraph at all, so no shortened path was tried as a
    // picture.
    EXPECT_EQ(count_trace("LoadGraph", {}, from), 0);
    EXPECT_EQ(count_trace("DrawStringToHandle", {at(110, yo() + 376) + "\tb.pngcccccccccc"}, last_frame()), 1);
}

TEST_F(Results, AnyOtherKeyClosesAndTheNextVisitStartsAtPageOne) {
    open_results();
    turn_page();
    ASSERT_EQ(quiz::state.results.page, 1);
    // Space is not Enter, so instead of turning the page it starts closing the window.
    script_from_next_frame("0 down SPACE\n2 up SPACE\n");
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(quiz::state.results.closing, 1);
    ASSERT_TRUE(run_frames_until([] { return core::scene_state.menu_screen == 0; }, 30));
    // After closing, the page, the open progress and next_page_marker are all back at 0.
    EXPECT_EQ(quiz::state.results.page, 0);
    EXPECT_EQ(quiz::state.results.open_progress, 0);
    EXPECT_EQ(quiz::state.next_page_marker, 0);
}

TEST_F(Results, AvatarRisesIntoViewAndThePetFollows) {
    // Key 2 is pressed directly instead of through open_results, so the frames of the opening can
    // be sampled.
    script_from_next_frame("0 down 2\n2 up 2\n");
    ASSERT_TRUE(run_frames(1));
    std::vector<int> heights;
    for (int i = 0; i < 14; ++i) {
        ASSERT_TRUE(run_frames(1));
        if (quiz::state.results.open_progress >= 1 && quiz::state.results.open_progress <= 8)
            heights.push_back(quiz::state.results.avatar_y);
    }
    // The avatar rises 20 pixels a frame from 494 to 414, overshoots to 404, and comes back down
    // past 414.
    EXPECT_EQ(heights, (std::vector<int>{494, 474, 454, 434, 414, 404, 414, 418}));
    ASSERT_TRUE(run_frames(10));
    EXPECT_EQ(quiz::state.results.pet_y, 502);
    // Ten frames later the avatar has settled at 414 or 415, and the pet ends at 502.
    EXPECT_GE(quiz::state.results.avatar_y, 414);
    EXPECT_LE(quiz::state.results.avatar_y, 415);
}

}  // namespace
