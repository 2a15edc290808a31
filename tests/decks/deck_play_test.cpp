// Decks played through the game: a package's picture and sound questions,
// its text questions and their choices, and a CSV file of Japanese words.
#include <algorithm>
#include <string>

#include "media/media_state.h"
#include "core/codes.h"
#include "question_bank/question_bank_state.h"
#include "core/scene_state.h"
#include "deck_fixture.h"
#include "slot/payout.h"

namespace {

using namespace deck_test;
using question_bank::state;

class DeckPlay : public DeckTest {
protected:
    // Every test starts the same way: a sys.txt, a headless kit and game, the hub scene and a
    // started slot game. The helper then asserts that a question is ready.
    void play_to_first_question() {
        folder.write("system/sys.txt", sys_txt(7, 0));
        start_headless_kit();
        start_game_headless();
        core::set_scene(scene_code::hub);
        slot::start_game();
        ASSERT_TRUE(question_ready());
    }
    static std::string text(const char16_t* t) { return kit::to_utf8(t); }
    // Choices are sorted so they can be compared whatever order they were dealt in.
    static std::vector<std::string> choices() {
        std::vector<std::string> out;
        for (const auto& c : state.choices) out.push_back(text(c.c_str()));
        std::sort(out.begin(), out.end());
        return out;
    }
    // Answers right and waits for the next question.
    void answer_right() {
        // The current scene is remembered, and up to 60 frames are run until the scene changes
        // after the right answer.
        const int scene = core::scene_state.scene;
        answer(true);
        ASSERT_TRUE(run_frames_until([scene] { return core::scene_state.scene != scene; }, 60));
    }
};

TEST_F(DeckPlay, APackagesPicturesAreShownFromThePackage) {
    const std::string png = picture(120, 90);
    // The four picture references use double quotes, single quotes, a reference inside a div, and
    // a .jpeg name; each must be found in the package.
    write_package("Zoo.apkg", {Layout::latest,
                               {{"<img src=\"owl.png\">", "owl"}, {"<img src=\"fox.jpeg\">", "fox"},
                                {"<img src='cat.png'>", "cat"}, {"<div><img src=\"dog.png\"></div>", "dog"}},
                               {{"owl.png", png}, {"fox.jpeg", png}, {"cat.png", png}, {"dog.png", png}}});
    play_to_first_question();
    // The first two questions are checked, answering each one right to reach the next.
    for (int question = 0; question < 2; ++question) {
        SCOPED_TRACE(question);
        const std::string answer = text(state.correct_answer.c_str());
        EXPECT_NE(state.media_kind, media_kind::none) << text(state.question_text.c_str());
        EXPECT_NE(state.question_image, -1);
        EXPECT_EQ(choices(), (std::vector<std::string>{"cat", "dog", "fox", "owl"}));
        const int from = frame();
        ASSERT_TRUE(run_frames(5));
        // Drawn about its centre: the picture's own size came through.
        EXPECT_GE(count_trace("DrawRotaGraph2", {"60\t45", "memory#0"}, from), 1);
        answer_right();
        ASSERT_TRUE(question_ready());
    }
    // The pictures are made from the package's PNG bytes, at least once for each of the two
    // questions.
    EXPECT_GE(count_trace("CreateGraphFromMem", {std::to_string(png.size())}), 2);
}

TEST_F(DeckPlay, APackagesPictureOnTheWeakListKeepsItsWholeReference) {
    const std::string png = picture(120, 90);
    // Names long enough to be laid out on two lines, of a kind no text file
    // refers to (a ".png" would be a picture reference anywhere).
    const std::string tail = std::string(80, 'x') + ".gif";
    // The latest layout, with long .gif names so the question needs a second line.
    write_package("Zoo.apkg", {Layout::latest,
                               {{"<img src=\"owl " + tail + "\">", "owl"}, {"<img src=\"fox " + tail + "\">", "fox"},
                                {"<img src=\"cat " + tail + "\">", "cat"}, {"<img src=\"dog " + tail + "\">", "dog"}},
                               {{"owl " + tail, png}, {"fox " + tail, png}, {"cat " + tail, png}, {"dog " + tail, png}}});
    play_to_first_question();
    ASSERT_EQ(state.media_kind, media_kind::bmp_or_jpeg);
    ASSERT_FALSE(state.question_line2.empty());
    // Presses and releases the weak button after 3 frames.
    script_from_next_frame("0 move " + weak_button_point() + "\n0 press\n3 release\n");
    ASSERT_TRUE(run_frames(6));
    ASSERT_EQ(state.weak_count, 1);
    // The weak list keeps the whole question text, not just its first line, so its media kind can
    // still be found from it.
    EXPECT_EQ(text(state.weak_list[0].question.c_str()), text(state.question_text.c_str()));
    EXPECT_EQ(question_bank::question_media_kind(state.weak_list[0].question.c_str()), media_kind::bmp_or_jpeg);
}

TEST_F(DeckPlay, APackagesSoundsArePlayedFromThePackage) {
    const std::string wav = sound();
    // The legacy layout; its media are stored uncompressed.
    write_package("Bells.apkg", {Layout::legacy,
                                 {{"[sound:a.wav]", "gong"}, {"[sound:b.wav]", "chime"},
                                  {"[sound:c.wav]", "bell"}, {"[sound:d.wav]", "horn"}},
                                 {{"a.wav", wav}, {"b.wav", wav}, {"c.wav", wav}, {"d.wav", wav}}});
    play_to_first_question();
    EXPECT_EQ(state.media_kind, media_kind::sound);
    EXPECT_NE(state.question_sound, -1);
    ASSERT_TRUE(run_frames(10));
    // The sound is loaded once from the package's WAV bytes and played once.
    EXPECT_EQ(count_trace("LoadSoundMemByMemImage", {std::to_string(wav.size())}), 1);
    EXPECT_EQ(count_trace("PlaySoundMem", {"memory\t1\t1"}), 1);
    EXPECT_EQ(choices(), (std::vector<std::string>{"bell", "chime", "gong", "horn"}));
}

TEST_F(DeckPlay, AMediumMissingFromThePackageShowsItsNameInstead) {
    // No media are stored, so every reference is missing.
    write_package("Zoo.apkg", {Layout::latest,
                               {{"<img src=\"owl.png\">", "owl"}, {"<img src=\"fox.png\">", "fox"},
                                {"<img src=\"cat.png\">", "cat"}, {"<img src=\"dog.png\">", "dog"}},
                               {}});
    play_to_first_question();
    EXPECT_EQ(state.media_kind, media_kind::none);
    // As a picture of a media folder that cannot be loaded: its two parts on two lines.
    EXPECT_EQ(text(state.question_line1.c_str()), "Zoo.apkg");
    EXPECT_EQ(text(state.question_line2.c_str()), text(state.correct_answer.c_str()) + ".png");
    answer_right();
    // Answering right still moves play on to the second question.
    EXPECT_EQ(core::scene_state.scene, scene_code::second_question);
}

TEST_F(DeckPlay, TextCardsOfAPackageAndAJapaneseCsvAreAskedWithTheirChoices) {
    const struct {
        const char* name;
        const char* file;
        std::string bytes;
    } cases[] = {
        {"package", "Words.apkg",
         package_bytes({Layout::latest,
                        {{"<b>dog</b>", "inu"}, {"cat", "neko"}, {"bird", "tori"}, {"fish", "sakana"}},
                        {}})},
        {"CSV", "単語.csv", "\xEF\xBB\xBF\"dog\",\"inu\"\ncat,neko\nbird,tori\nfish,\"sakana\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty question folder and a fresh game, so only its own file is
        // asked.
        std::filesystem::remove_all(folder.path() / "questions");
        folder.write(std::string("questions/") + c.file, c.bytes);
        play_to_first_question();
        const std::string question = text(state.question_line1.c_str());
        const std::string answer = text(state.correct_answer.c_str());
        const Rows pairs = {{"dog", "inu"}, {"cat", "neko"}, {"bird", "tori"}, {"fish", "sakana"}};
        // The question asked and its right answer must come from the same row.
        EXPECT_NE(std::find(pairs.begin(), pairs.end(), std::make_pair(question, answer)), pairs.end())
            << question << " / " << answer;
        EXPECT_EQ(choices(), (std::vector<std::string>{"inu", "neko", "sakana", "tori"}));
        // The question text itself is drawn on screen.
        EXPECT_GE(count_trace("DrawStringToHandle", {question}), 1);
        answer_right();
        EXPECT_EQ(core::scene_state.scene, scene_code::second_question);
    }
}

}  // namespace
