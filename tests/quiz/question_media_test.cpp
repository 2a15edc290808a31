// Picture and sound questions: the background load, the picture's scale, the
// replay of the sound, and a picture that cannot be loaded.
#include <string>

#include "core/background_load.h"
#include "kit/kit_run.h"
#include "kit/text16.h"
#include "media/media_state.h"
#include "core/codes.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "quiz_test_support.h"
#include "core/scene_state.h"

namespace {

class QuestionMedia : public QuizTest {
protected:
    enum Kind { big_pictures, broken_pictures, sounds };
    // A media set of four files of one kind, the only set, and its first question.
    void start_media_quiz(Kind kind) {
        folder.write("system/sys.txt", sys_txt(7, 0));
        write_quiz_assets();
        for (const char* name : {"bell", "drum", "gong", "horn"}) {
            const std::string n = name;
            if (kind == big_pictures) folder.write_picture("questions/pictures/" + n + ".png", 3000, 1000);
            if (kind == broken_pictures) folder.write("questions/broken/" + n + ".png", "not a picture at all");
            if (kind == sounds) folder.write_wav("questions/sounds/" + n + ".wav");
        }
        start();
        to_question();
    }
    // Trace lines of the question's own sound.
    static int sound_calls(const char* name, const std::string& args, int from = -1) {
        return count_trace(name, {args, "questions/sounds/" + answer() + ".wav"}, from);
    }
    static std::string answer() { return kit::to_utf8(question_bank::state.correct_answer.c_str()); }
};

TEST_F(QuestionMedia, AWidePictureIsScaledToTheStageWidth) {
    start_media_quiz(big_pictures);
    EXPECT_EQ(question_bank::state.media_kind, media_kind::png);
    ASSERT_TRUE(run_frames(10));
    EXPECT_DOUBLE_EQ(quiz::state.picture_scale, 0.32);
    const std::string label = "questions/pictures/" + answer() + ".png#0";
    // Zooming in from an eighth, about its centre at the middle of the stage.
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"480\t302\t1500\t500\t0.04\t0\t" + label + "\t1"}), 1);
    EXPECT_GE(count_trace("DrawRotaGraph2", {"480\t302\t1500\t500\t0.32\t0\t" + label + "\t1"}), 5);
}

TEST_F(QuestionMedia, APictureThatCannotBeLoadedLeavesTheAreaEmpty) {
    start_media_quiz(broken_pictures);
    EXPECT_EQ(core::background_load.media_loading, 0);
    EXPECT_EQ(question_bank::state.question_image, -1);
    const int from = frame();
    ASSERT_TRUE(run_frames(5));
    // Only the reels' cells (about 98, 50) are drawn there.
    EXPECT_EQ(count_trace("DrawRotaGraph2", {"480\t302"}, from), count_trace("DrawRotaGraph2", {"480\t302\t98\t50"}, from));
    // The choices still work.
    const std::string key = std::to_string(question_bank::state.correct_choice);
    script_from_next_frame("0 down " + key + "\n2 up " + key + "\n");
    ASSERT_TRUE(run_frames(3));
    EXPECT_EQ(core::scene_state.scene, scene_code::second_question);
}

TEST_F(QuestionMedia, ASoundQuestionPlaysOnceAndAgainOnRequest) {
    const struct {
        const char* name;
        const char* input;
    } cases[] = {
        {"key 5", "0 down 5\n3 up 5\n"},
        {"keypad 5", "0 down NUMPAD5\n3 up NUMPAD5\n"},
        {"the replay icon", "0 move 480 300\n0 press\n3 release\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_media_quiz(sounds);
        EXPECT_EQ(question_bank::state.media_kind, media_kind::sound);
        ASSERT_TRUE(run_frames(10));
        // A little louder than the effects (135 x 1.3).
        EXPECT_EQ(sound_calls("ChangeVolumeSoundMem", "175"), 1);
        EXPECT_EQ(sound_calls("PlaySoundMem", "1\t1"), 1);
        EXPECT_EQ(count_trace("DrawRotaGraph2", {"480\t302\t110\t40\t0.125\t0\tsystem/repeat.png#1"}), 1);
        EXPECT_GE(count_trace("DrawRotaGraph2", {"480\t302\t110\t40\t1\t0\tsystem/repeat.png#1"}), 1);

        const int from = frame() + 1;
        script_from_next_frame(c.input);
        ASSERT_TRUE(run_frames(12));
        EXPECT_EQ(sound_calls("PlaySoundMem", "1\t1", from), 1);
        EXPECT_EQ(count_trace("DrawRotaGraph2", {"480\t302\t110\t40\t0.125\t0\tsystem/repeat.png#1"}, from), 1);
        EXPECT_EQ(core::scene_state.answer_pending, 0);
        EXPECT_EQ(quiz::state.answered_count, 0);
        EXPECT_EQ(core::scene_state.scene, scene_code::first_question);
        TearDown();
        SetUp();
    }
}

}  // namespace
