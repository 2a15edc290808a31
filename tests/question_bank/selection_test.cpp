// Choosing and preparing questions: weighted sets, the number history, the
// choices, the layout, the quick limit, the review queue and the weak list.
#include <map>
#include <set>
#include <string>

#include "core/background_load.h"
#include "bank_fixture.h"
#include "kit/kit.h"
#include "kit/kit_run.h"
#include "media/media_state.h"
#include "core/codes.h"
#include "core/scene_state.h"

namespace {

using namespace bank_test;
using question_bank::state;

// Fixture for the selection tests: each test starts from a seeded random generator, with the
// filler words loaded and the past log filled once, then builds its own sets with make_set.
class Selection : public BankTest {
protected:
    void SetUp() override {
        BankTest::SetUp();
        // A fixed seed makes every draw repeat from run to run, so the ratio bounds and the
        // bounded retry loops below give the same outcome each time.
        SRand(20240611);
        question_bank::fill_filler_words();
        // Later tests rely on this call: before any prepare_question, every past_log entry reads
        // "N/A".
        question_bank::log_question();  // the main loop's first call: placeholders
    }
    // Set `number` with `count` rows "<prefix>q<i>" / "<prefix>a<i>".
    static void make_set(int number, int count, const std::string& prefix = "") {
        // Sets are addressed by the 1-based number used throughout these tests, and rows are
        // written from index 0, so make_set(2, 10, "two-") gives questions "two-q0".."two-q9" with
        // answers "two-a0".."two-a9".
        question_bank::QuestionSet& set = state.bank.set(number);
        for (int i = 0; i < count; ++i) {
            set_row_text(set.rows[i].question, kit::from_utf8(prefix + "q" + std::to_string(i)).c_str());
            set_row_text(set.rows[i].answer, kit::from_utf8(prefix + "a" + std::to_string(i)).c_str());
        }
        set.question_count = count;
        // set_count is only ever raised, so building set 2 and then set 1 still leaves two sets
        // counted.
        if (state.bank.set_count < number) state.bank.set_count = number;
        // Called after every set so a newly loaded set gets a usable weight; when every weight is
        // zero, normalise_weights switches the loaded sets to 1, as a test below shows.
        question_bank::normalise_weights();
    }
    // choice takes a 0-based index while state.correct_choice is 1-based, which is why the tests
    // read choice(state.correct_choice - 1).
    static std::string choice(int k) { return utf8(state.choices[k]); }
    static std::string correct() { return utf8(state.correct_answer); }
    // Linear search over the words loaded by fill_filler_words in SetUp; a choice taken from the
    // set's rows counts as a filler only if it matches one of them.
    static bool is_filler(const std::string& text) {
        for (const auto& word : state.filler_words)
            if (utf8(word) == text) return true;
        return false;
    }
};

// draw_number returns a 1-based number up to the given count and avoids the numbers kept in
// history; remembering 4 of 5 numbers forces every five consecutive draws to be a permutation of
// 1..5.
TEST_F(Selection, DrawNumberAvoidsTheRecentNumbers) {
    int history[question_bank::history_size] = {};
    int last[5] = {};
    for (int i = 0; i < 200; ++i) {
        last[i % 5] = question_bank::draw_number(5, history, 4);
        // The check starts once five draws fill the window: at i = 4 the slots hold draws 0 to 4.
        if (i >= 4) {
            EXPECT_EQ(std::set<int>(last, last + 5), (std::set<int>{1, 2, 3, 4, 5})) << i;
        }
    }
    // A count of zero yields 0, which stands for no number; so does a count of 3 with three recent
    // numbers to avoid, as the history stands after the loop.
    EXPECT_EQ(question_bank::draw_number(0, history, 0), 0);
    EXPECT_EQ(question_bank::draw_number(3, history, 3), 0);
    // With nothing to avoid, a count of 1 can only give 1, and the drawn number is stored at
    // history[0], the newest slot.
    EXPECT_EQ(question_bank::draw_number(1, history, 0), 1);
    EXPECT_EQ(history[0], 1);
}

// Any five prepare_question calls in a row show five different questions, so every row of the set
// comes back once in each run of five.
TEST_F(Selection, FiveQuestionsAskedAloneCoverTheSetEveryFiveQuestions) {
    make_set(1, 5);
    std::string recent[5];
    for (int i = 0; i < 40; ++i) {
        question_bank::prepare_question();
        recent[i % 5] = utf8(state.question_text);
        if (i >= 4) {
            EXPECT_EQ(std::set<std::string>(recent, recent + 5).size(), 5u);
        }
    }
}

// Weights 10:1:0 over 22000 draws expect about 20000 picks of set 1 and 2000 of set 2; the bounds
// 8.5 and 11.8 leave room for sampling noise around the ratio of 10.
TEST_F(Selection, WeightsSetHowOftenASetIsPicked) {
    make_set(1, 100);
    make_set(2, 100);
    make_set(3, 100);
    state.set_weight[0] = 10;
    state.set_weight[1] = 1;
    state.set_weight[2] = 0;
    // normalise_weights returns the largest weight, here 10, and keeps set 3 at zero because other
    // sets are still on.
    EXPECT_EQ(question_bank::normalise_weights(), 10);
    int picks[4] = {};
    // pick_set returns a 1-based set number, so picks[0] stays unused and picks[3] counts the set
    // whose weight is 0.
    for (int i = 0; i < 22000; ++i) ++picks[question_bank::pick_set()];
    EXPECT_EQ(picks[3], 0);
    const double ratio = static_cast<double>(picks[1]) / picks[2];
    EXPECT_GT(ratio, 8.5);
    EXPECT_LT(ratio, 11.8);
}

TEST_F(Selection, NormaliseWeightsSwitchesAllLoadedSetsBackOn) {
    make_set(1, 3);
    make_set(2, 3);
    for (int& w : state.set_weight) w = 0;
    state.set_weight[7] = -4;  // set 8 is not loaded
    // With every loaded weight at zero, both loaded sets come back at 1, and the returned maximum,
    // also stored in max_weight, is 1.
    EXPECT_EQ(question_bank::normalise_weights(), 1);
    EXPECT_EQ(state.set_weight[0], 1);
    EXPECT_EQ(state.set_weight[1], 1);
    // The negative weight of the unloaded set is cleared to 0 rather than kept or switched on.
    EXPECT_EQ(state.set_weight[7], 0);
    EXPECT_EQ(state.max_weight, 1);
}

// A negative weight turns the set around: the answer column is shown and the question column
// becomes the expected answer.
TEST_F(Selection, ANegativeWeightAsksTheAnswerAndExpectsTheQuestion) {
    make_set(1, 30);
    state.set_weight[0] = -3;
    question_bank::normalise_weights();
    for (int i = 0; i < 20; ++i) {
        question_bank::prepare_question();
        const int index = state.question_index;
        EXPECT_EQ(utf8(state.question_text), "a" + std::to_string(index));
        EXPECT_EQ(correct(), "q" + std::to_string(index));
        // Question ids put the row in the thousands and 100 plus the set number below that, so row
        // 7 of set 1 gives 7 * 1000 + 101 = 7101; turning the set around does not change the id.
        EXPECT_EQ(state.question_id, index * 1000 + 101);
        EXPECT_EQ(choice(state.correct_choice - 1), correct());
        // Every choice starts with 'q', so the wrong choices also come from the question column of
        // other rows.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(choice(k)[0], 'q');
    }
}

// A single row has no other answers to borrow, so the three wrong choices must come from the
// filler words, all different from each other and from "a0".
TEST_F(Selection, AOneQuestionSetGetsThreeDifferentFillerWords) {
    make_set(1, 1);
    for (int i = 0; i < 30; ++i) {
        question_bank::prepare_question();
        EXPECT_EQ(correct(), "a0");
        EXPECT_EQ(choice(state.correct_choice - 1), "a0");
        std::set<std::string> distinct;
        for (int k = 0; k < 4; ++k) {
            distinct.insert(choice(k));
            if (k != state.correct_choice - 1) {
                EXPECT_TRUE(is_filler(choice(k))) << choice(k);
            }
        }
        EXPECT_EQ(distinct.size(), 4u);
    }
}

// With 12 rows there are 6 per parity, enough rows of the question's parity to give three distinct
// wrong answers.
TEST_F(Selection, ElevenOrMoreQuestionsTakeWrongChoicesOfTheSameParity) {
    make_set(1, 12);
    std::map<std::string, int> index_of;
    for (int i = 0; i < 12; ++i) index_of["a" + std::to_string(i)] = i;
    int both_parities[2] = {};
    for (int i = 0; i < 200; ++i) {
        question_bank::prepare_question();
        const int p = state.question_index % 2;
        ++both_parities[p];
        std::set<std::string> distinct;
        for (int k = 0; k < 4; ++k) {
            // ASSERT ends the iteration when a choice is not an answer of the set, since
            // index_of[] would otherwise insert a default 0 and hide the failure.
            ASSERT_TRUE(index_of.count(choice(k))) << choice(k);
            EXPECT_EQ(index_of[choice(k)] % 2, p);
            distinct.insert(choice(k));
        }
        EXPECT_EQ(distinct.size(), 4u);
    }
    // Both parities must have come up at least once, or the parity check above covered only half
    // the cases.
    EXPECT_GT(both_parities[0], 0);
    EXPECT_GT(both_parities[1], 0);
}

TEST_F(Selection, LayoutOfTheQuestionText) {
    struct Case {
        const char16_t* text;
        const char* line1;
        const char* line2;
    };
    // Widths are 10 px per ASCII unit: up to 70 units stay on one line.
    const std::string long_text(80, 'x');
    // Only the parts before the first and second slash are kept, so "one/two/three" loses "three".
    const Case cases[] = {
        {u"one/two/three", "one", "two"},
        {u"one/two", "one", "two"},
        {u"plain", "plain", ""},
        {u"pics/cat.png", "pics", "cat.png"},  // a picture that cannot load is plain text
    };
    // A one-row set makes every prepare_question show row 0, the row each case overwrites.
    make_set(1, 1);
    for (const Case& c : cases) {
        set_row_text(state.bank.set(1).rows[0].question, c.text);
        question_bank::prepare_question();
        EXPECT_EQ(utf8(state.question_line1), c.line1) << utf8(c.text);
        EXPECT_EQ(utf8(state.question_line2), c.line2) << utf8(c.text);
    }
    set_row_text(state.bank.set(1).rows[0].question, kit::from_utf8(long_text).c_str());
    question_bank::prepare_question();
    EXPECT_EQ(utf8(state.question_line1), std::string(40, 'x'));
    EXPECT_EQ(utf8(state.question_line2), std::string(40, 'x'));
}

// Each emoji is a surrogate pair of two UTF-16 units, so every split point must fall between
// pairs.
TEST_F(Selection, SplitsNeverPartACharacterOrOverrunALine) {
    state.question_text.set(u"😀😀😀");
    question_bank::split_even(3);
    EXPECT_EQ(utf8(state.question_line1), "😀😀");
    EXPECT_EQ(utf8(state.question_line2), "😀");
    question_bank::split_even(100);
    EXPECT_EQ(utf8(state.question_line1), "😀😀😀");
    EXPECT_EQ(utf8(state.question_line2), "");
    state.question_text.set(kit::from_utf8(std::string(300, 'a') + "/b/c").c_str());
    question_bank::split_at_slash();
    EXPECT_EQ(utf8(state.question_line1), std::string(270, 'a'));
    EXPECT_EQ(utf8(state.question_line2), "b");
}

// The quick limit adds 2.25 per pixel of question width and 0.35 per pixel of choice width to a
// constant part, which is 1400 with quick_base at 600; the sum is truncated to int, and the 96 px
// question adds 216.
TEST_F(Selection, QuickLimitGrowsWithTheTextsToRead) {
    make_set(1, 1);
    set_row_text(state.bank.set(1).rows[0].question, u"問題です");  // 4 x 24 = 96 px
    state.quick_base = 600;
    question_bank::prepare_question();
    int choices_width = 0;
    // The choices are drawn at random, so their width is recomputed with the same fake measure
    // instead of being fixed in the test.
    for (const auto& c : state.choices) choices_width += fake_width(c, -1, 0);
    EXPECT_EQ(state.question_width, 96);
    EXPECT_EQ(state.choices_width, choices_width);
    EXPECT_EQ(state.quick_limit, static_cast<int>(1400 + 96 * 2.25 + choices_width * 0.35));
}

// prepare_question clears the scene's frame counter and the previous answer result, then logs the
// new question into past_log[0].
TEST_F(Selection, PrepareResetsTheQuestionScreenAndLogsTheQuestion) {
    make_set(1, 3);
    EXPECT_EQ(utf8(state.past_log[0].line1), "N/A");
    core::scene_state.scene_frames = 40;
    core::scene_state.answer_result = 1;
    question_bank::prepare_question();
    EXPECT_EQ(core::scene_state.scene_frames, 0);
    EXPECT_EQ(core::scene_state.answer_result, 0);
    EXPECT_EQ(utf8(state.past_log[0].line1), utf8(state.question_line1));
    EXPECT_EQ(utf8(state.past_log[0].answer), correct());
    // Only one entry is written per question; the rest keep the placeholders from SetUp.
    for (int i = 1; i < question_bank::past_log_size; ++i) {
        EXPECT_EQ(utf8(state.past_log[i].line1), "N/A");
        EXPECT_EQ(utf8(state.past_log[i].answer), "N/A");
    }
}

// Neither reference can load, so neither gets a media kind; the loading flag is expected only for
// row 1, the ".jpg" reference, and not for the upper-case ".PNG" one.
TEST_F(Selection, MediaReferencesThatCannotLoadAreShownAsText) {
    make_set(1, 2);
    set_row_text(state.bank.set(1).rows[0].question, u"birds/Swan.PNG");
    set_row_text(state.bank.set(1).rows[1].question, u"birds/missing.jpg");
    for (int i = 0; i < 6; ++i) {
        question_bank::prepare_question();
        EXPECT_EQ(state.media_kind, media_kind::none);
        EXPECT_EQ(state.picture_loading, state.question_index == 1);
    }
}

// Needs a headless run of the library because the picture becomes a real asynchronous load handle.
TEST_F(Selection, APictureQuestionLoadsInTheBackgroundAndStaysOneLine) {
    kit::RunOptions options;
    options.headless = true;
    options.rasterise = false;
    kit::configure(options);
    ASSERT_EQ(DxLib_Init(), 0);
    fs::create_directories("questions/pics");
    fs::copy_file(REELWISE_FIXTURES "/question_bank/dot.png", "questions/pics/dot.png");
    state.question_folder.set(u"questions");
    make_set(1, 1);
    set_row_text(state.bank.set(1).rows[0].question, u"pics/dot.png");
    // Clears any earlier loading state before the question is prepared, so media_loading == 1
    // below comes from this picture alone.
    core::end_loading();
    question_bank::prepare_question();
    EXPECT_EQ(state.media_kind, media_kind::png);
    EXPECT_TRUE(state.picture_loading);
    EXPECT_NE(state.question_image, -1);
    EXPECT_EQ(core::background_load.media_loading, 1);
    EXPECT_EQ(utf8(state.question_line1), "pics/dot.png");
    EXPECT_EQ(utf8(state.question_line2), "");
    while (CheckHandleASyncLoad(state.question_image) == 1) WaitTimer(1);
    // The wait loop above ends once the handle reports 0, the finished state, and the library is
    // shut down only after that.
    EXPECT_EQ(CheckHandleASyncLoad(state.question_image), 0);
    DxLib_End();
    // Restores the default run options and loading state so later tests do not inherit this test's
    // headless setup or pending load.
    kit::configure(kit::RunOptions{});
    core::end_loading();
}

// Twenty-one pushes fill the twenty slots newest first, and the oldest entry, 1101, moves into the
// spare slot [20].
TEST_F(Selection, ReviewQueueKeepsTwentySlotsAndASpare) {
    for (int id = 1; id <= 21; ++id) question_bank::push_review(id * 1000 + 101);
    EXPECT_EQ(state.review_queue[0], 21101);
    EXPECT_EQ(state.review_queue[19], 2101);
    EXPECT_EQ(state.review_queue[20], 1101);
    question_bank::clear_review_queue();
    state.review_queue[20] = 1101;  // the spare slot is never asked
    state.review_counter = 9;
    // With only the spare slot filled, fifty decisions neither ask a review nor move
    // review_counter off 9.
    for (int i = 0; i < 50; ++i) question_bank::decide_question_source();
    EXPECT_FALSE(state.review_flag);
    EXPECT_EQ(state.review_counter, 9);
}

// Set 2's rows carry the "two-" prefix, so the text check proves the row came from set 2 and not
// from set 1.
TEST_F(Selection, AMissedQuestionComesBackFromTheReviewQueue) {
    make_set(1, 10);
    make_set(2, 10, "two-");
    question_bank::push_review(3 * 1000 + 102);  // row 3 of set 2
    bool reviewed = false;
    // The loop stops at the first question taken from the review queue; 200 tries bound it.
    for (int i = 0; i < 200 && !reviewed; ++i) {
        question_bank::prepare_question();
        reviewed = state.review_flag;
    }
    ASSERT_TRUE(reviewed);
    // The id 3102 is row 3 of set 2, shown as "two-q3"; the entry is then removed and the counter
    // restarts from 0.
    EXPECT_EQ(state.question_id, 3102);
    EXPECT_EQ(state.current_set, 2);
    EXPECT_EQ(utf8(state.question_text), "two-q3");
    EXPECT_EQ(state.review_queue[0], 0);
    EXPECT_EQ(state.review_counter, 0);
}

// Each entry points outside what is loaded: an unknown set, a row past the set's 10 rows, or an
// unloaded set. None may be asked, and all are gone from the queue by the end.
TEST_F(Selection, ReviewEntriesOutsideTheBankAreDropped) {
    make_set(1, 10);
    question_bank::push_review(3 * 1000 + 130);  // set 30
    question_bank::push_review(99 * 1000 + 101); // row 99 of a 10-row set
    question_bank::push_review(125);             // set 25, not loaded
    for (int i = 0; i < 300; ++i) {
        question_bank::prepare_question();
        EXPECT_FALSE(state.review_flag);
        EXPECT_LT(state.question_index, 10);
    }
    for (int slot : state.review_queue) EXPECT_EQ(slot, 0);
}

// A threshold of 0 turns reviews off: the counter never climbs above 1 and the pushed entry stays
// at the head of the queue.
TEST_F(Selection, NoReviewWhileTheThresholdIsOff) {
    make_set(1, 10);
    state.review_threshold = 0;
    question_bank::push_review(101);
    for (int i = 0; i < 300; ++i) {
        question_bank::prepare_question();
        EXPECT_FALSE(state.review_flag);
        EXPECT_LE(state.review_counter, 1);
    }
    EXPECT_EQ(state.review_queue[0], 101);
}

// The helper stands in for a shown question: add_to_weak_list reads the two display lines and the
// correct answer from state.
class WeakList : public Selection {
protected:
    void add(const char16_t* line1, const char16_t* line2, const char16_t* answer) {
        state.question_line1.set(line1);
        state.question_line2.set(line2);
        state.correct_answer.set(answer);
        question_bank::add_to_weak_list();
    }
    static std::string weak_q(int i) { return utf8(state.weak_list[i].question); }
    static std::string weak_a(int i) { return utf8(state.weak_list[i].answer); }
};

TEST_F(WeakList, AddKeepsNewestFirstAndSkipsKnownEntries) {
    add(u"首都は", u"", u"東京");
    add(u"首都？", u"", u"東京");       // same answer, same first two units: no change
    add(u"pics/", u"cat.png", u"cat");  // a media reference is joined without a slash
    add(u"one", u"two", u"three");      // two lines come back with their slash
    add(u"x", u"", u"N/A");             // the placeholder is never added
    // Only three entries are kept, newest first; the skipped duplicate and the placeholder answer
    // leave no trace.
    ASSERT_EQ(state.weak_count, 3);
    EXPECT_EQ(weak_q(0), "one/two");
    EXPECT_EQ(weak_q(1), "pics/cat.png");
    EXPECT_EQ(weak_a(1), "cat");
    EXPECT_EQ(weak_q(2), "首都は");
    add(u"首の", u"", u"東京");         // a different start is a new entry
    EXPECT_EQ(state.weak_count, 4);

    // Sixty more adds overflow the list: the count stops at weak_slots and the oldest entries drop
    // off the end, leaving q59 at slot 0 down to q10 at slot 49.
    for (int i = 0; i < 60; ++i) {
        const std::u16string n = kit::from_utf8(std::to_string(i));
        add((u"q" + n).c_str(), u"", (u"a" + n).c_str());
    }
    EXPECT_EQ(state.weak_count, question_bank::weak_slots);
    EXPECT_EQ(weak_q(0), "q59");
    EXPECT_EQ(weak_q(49), "q10");
}

// Newest first, the three adds give a, b, c; weak_pick 1 removes "b", "c" moves up, and the freed
// slot is blanked.
TEST_F(WeakList, RemoveTakesOutTheEntryBeingShown) {
    add(u"c", u"", u"3");
    add(u"b", u"", u"2");
    add(u"a", u"", u"1");
    state.weak_pick = 1;
    question_bank::remove_from_weak_list();
    ASSERT_EQ(state.weak_count, 2);
    EXPECT_EQ(weak_q(0), "a");
    EXPECT_EQ(weak_q(1), "c");
    EXPECT_EQ(weak_q(2), "");
    // An index past the entries removes nothing and leaves the count at 2.
    state.weak_pick = 5;
    question_bank::remove_from_weak_list();
    EXPECT_EQ(state.weak_count, 2);
}

// With only two entries, the wrong choices are the other entry's answer plus two filler words, all
// four distinct.
TEST_F(WeakList, TwoEntriesGiveTheOtherAnswerAndTwoFillers) {
    add(u"first", u"", u"one");
    add(u"second", u"", u"two");
    for (int i = 0; i < 20; ++i) {
        state.weak_pick = i % 2;
        // build_weak_choices reads the correct answer from state, so the test sets it from the
        // picked entry, as prepare_question does before asking one.
        state.correct_answer.set(state.weak_list[state.weak_pick].answer);
        question_bank::build_weak_choices();
        const std::string other = weak_a(1 - state.weak_pick);
        EXPECT_EQ(choice(state.correct_choice - 1), correct());
        std::set<std::string> distinct;
        int fillers = 0;
        for (int k = 0; k < 4; ++k) {
            distinct.insert(choice(k));
            // is_filler returns a bool, adding 0 or 1.
            fillers += is_filler(choice(k));
        }
        EXPECT_EQ(distinct.size(), 4u);
        EXPECT_EQ(fillers, 2);
        EXPECT_TRUE(distinct.count(other));
    }
}

// A weak-list question has no id of its own, so question_id keeps the value of the set question
// asked before it.
TEST_F(WeakList, WeakListQuestionsAreAskedAndKeepTheQuestionId) {
    make_set(1, 10);
    add(u"weak/entry", u"", u"ans");
    add(u"other", u"", u"b");
    int previous_id = 0;
    bool asked = false;
    for (int i = 0; i < 300 && !asked; ++i) {
        question_bank::prepare_question();
        asked = state.weak_flag;
        if (!asked) previous_id = state.question_id;
    }
    ASSERT_TRUE(asked);
    // A non-zero previous id proves a set question was asked before the weak one.
    EXPECT_NE(previous_id, 0);
    EXPECT_EQ(state.question_id, previous_id);
    EXPECT_EQ(utf8(state.question_text), weak_q(state.weak_pick));
    EXPECT_EQ(correct(), weak_a(state.weak_pick));
    EXPECT_EQ(state.weak_counter, 0);
    // Only "weak/entry" contains a slash, so only that entry is split into two display lines.
    if (weak_q(state.weak_pick) == "weak/entry") {
        EXPECT_EQ(utf8(state.question_line1), "weak");
        EXPECT_EQ(utf8(state.question_line2), "entry");
    }
}

}  // namespace
