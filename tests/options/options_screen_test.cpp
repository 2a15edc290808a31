// The options screen: its value lists, each arrow acting once when let go,
// the values drawn on the panel, the style sample and the close.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/assets.h"
#include "media/media_state.h"
#include "options/options_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/scene_state.h"
#include "shell/shell_state.h"
#include "slot/slot_state.h"
#include "kit/kit.h"
#include "options/options_screen.h"
#include "options_fixture.h"

namespace {

// Each case moves a value one place through its list. Direction 0 takes the previous entry and
// direction 1 the next. Zero sits before each list's first entry, so 300 going back on the quick
// list gives 0, and 0 going forward gives 300. At either end the value stays where it is: 4000
// forward is still 4000. A value that is not on the list, such as 650, comes back unchanged in
// both directions.
TEST(StepLists, PreviousAndNextFollowTheListWithZeroBeforeIt) {
    const struct {
        int value, direction;
        const options::StepList& list;
        int expected;
    } cases[] = {
        {300, 0, options::quick_base_steps, 0},        {0, 0, options::quick_base_steps, 0},
        {0, 1, options::quick_base_steps, 300},        {600, 0, options::quick_base_steps, 300},
        {3000, 1, options::quick_base_steps, 4000},    {4000, 1, options::quick_base_steps, 4000},
        {4000, 0, options::quick_base_steps, 3000},    {650, 1, options::quick_base_steps, 650},
        {650, 0, options::quick_base_steps, 650},      {3000, 0, options::review_threshold_steps, 0},
        {0, 1, options::review_threshold_steps, 3000}, {20000, 1, options::review_threshold_steps, 99000},
        {99000, 1, options::review_threshold_steps, 99000}, {99000, 0, options::review_threshold_steps, 20000},
        {0, 1, options::text_style_steps, 1},          {3, 1, options::text_style_steps, 3},
        {1, 0, options::text_style_steps, 0},          {0, 0, options::text_style_steps, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(options::step_in_list(c.value, c.direction, c.list), c.expected) << c.value << " direction " << c.direction;
}

// The real list is matched by exact equality. 0.33 steps back to 0.0, but 0.34, a hundredth off
// the list, comes back unchanged rather than snapping to a neighbour. At the top, 1.0 forward
// stays 1.0, and 1.0 back gives 0.8.
TEST(StepLists, RealListComparesExactly) {
    const struct {
        double value;
        int direction;
        double expected;
    } cases[] = {
        {1.0, 1, 1.0}, {1.0, 0, 0.8}, {0.33, 0, 0.0}, {0.0, 1, 0.33}, {0.0, 0, 0.0}, {0.5, 1, 0.66}, {0.34, 1, 0.34},
    };
    for (const auto& c : cases)
        EXPECT_EQ(options::step_in_real_list(c.value, c.direction, options::reel_scale_steps), c.expected) << c.value;
}

class OptionsScreen : public OptionsTest {
protected:
    // Every test in this group starts at the hub with freshly written game files.
    void SetUp() override {
        write_game_files();
        start();
        reach_hub();
    }
    // Key 5 opens the panel. It is fully in once options_slide reaches 16. One further frame draws
    // it in that final place before any click lands.
    void open_options() {
        tap("5");
        ASSERT_TRUE(run_frames_until([] { return options::state.options_slide >= 16; }, 40));
        ASSERT_TRUE(run_frames(1));
    }
    // The middle of row i's left or right arrow.
    static int arrow_y(int row) { return 24 + 50 * row + 10; }
    // Left arrows are clicked at x 266 and right arrows at x 396. hold is how many frames the
    // button stays down. Row 4's arrows, for example, are clicked at y 24 + 200 + 10 = 234.
    void press_arrow(int row, bool right, int hold = 2) { click(right ? 396 : 266, arrow_y(row), hold); }
    // Counts the key click sounds played from the given frame on. A play of any of the three files
    // counts, so a case need not know which one the screen picks.
    static int clicks_from(int frame) {
        return count_trace("PlaySoundMem", {"system/key1.wav"}, frame) +
               count_trace("PlaySoundMem", {"system/key2.wav"}, frame) +
               count_trace("PlaySoundMem", {"system/key3.wav"}, frame);
    }
};

// The cases map rows to settings: 0 effect level, 1 music step, 2 movie step, 3 quick_base, 4
// review_threshold, 6 reel_scale, 7 text_style, 8 resume, 9 repeat. Row 7 runs backwards: its left
// arrow raises text_style from 0 to 1.
TEST_F(OptionsScreen, EachArrowActsWhenLetGo) {
    question_bank::State& bank = question_bank::state;
    media::State& m = media::state;
    const struct {
        const char* name;
        int row;
        bool right;
        // given sets the starting value. value reads the setting back as a double, so int and
        // double fields share one table.
        std::function<void()> given;
        std::function<double()> value;
        double expected;
    } cases[] = {
        {"row 4 left at 3000 gives OFF", 4, false, [&] { bank.review_threshold = 3000; },
         [&] { return bank.review_threshold; }, 0},
        {"row 4 right from OFF gives 3", 4, true, [&] { bank.review_threshold = 0; },
         [&] { return bank.review_threshold; }, 3000},
        {"row 4 right at 20 gives infinite", 4, true, [&] { bank.review_threshold = 20000; },
         [&] { return bank.review_threshold; }, 99000},
        {"row 4 right at infinite stays", 4, true, [&] { bank.review_threshold = 99000; },
         [&] { return bank.review_threshold; }, 99000},
        {"row 3 left at 0.3 gives 0.0", 3, false, [&] { bank.quick_base = 300; }, [&] { return bank.quick_base; }, 0},
        {"row 3 right at 4.0 stays", 3, true, [&] { bank.quick_base = 4000; }, [&] { return bank.quick_base; }, 4000},
        {"row 6 right at 1.0 stays", 6, true, [] { slot::state.reel_scale = 1.0; }, [] { return slot::state.reel_scale; },
         1.0},
        {"row 6 left at 0.33 gives 0.0", 6, false, [] { slot::state.reel_scale = 0.33; },
         [] { return slot::state.reel_scale; }, 0.0},
        {"row 7 right at style 0 stays", 7, true, [] { quiz::state.text_style = 0; },
         [] { return quiz::state.text_style; }, 0},
        {"row 7 left at style 0 gives style 1", 7, false, [] { quiz::state.text_style = 0; },
         [] { return quiz::state.text_style; }, 1},
        {"row 0 left lowers the effect level", 0, false, [] { options::state.effect_volume_level = 7; },
         [] { return core::assets.effect_volume; }, 120},
        {"row 0 right at 10 stays", 0, true, [] { options::state.effect_volume_level = 10; },
         [] { return options::state.effect_volume_level; }, 10},
        {"row 1 right raises the music step", 1, true, [&] { m.music_step = 4; }, [&] { return m.music_step; }, 5},
        {"row 1 left at 0 stays", 1, false, [&] { m.music_step = 0; }, [&] { return m.music_step; }, 0},
        {"row 2 right at 10 stays", 2, true, [&] { m.movie_step = 10; }, [&] { return m.movie_step; }, 10},
        {"row 2 left lowers the movie step", 2, false, [&] { m.movie_step = 3; }, [&] { return m.movie_step; }, 2},
        {"row 8 left turns resuming off", 8, false, [&] { m.resume_option = 1; }, [&] { return m.resume_option; }, 0},
        {"row 9 left turns repeating on", 9, false, [&] { m.repeat_option = 0; }, [&] { return m.repeat_option; }, 1},
        {"row 9 right does nothing", 9, true, [&] { m.repeat_option = 0; }, [&] { return m.repeat_option; }, 0},
    };
    // The panel stays open through the whole table, so each case must leave options_state at 0 for
    // the next one.
    open_options();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.given();
        const double before = c.value();
        // The button goes down now and comes up after two frames. The check two frames later shows
        // that the press alone changed nothing.
        press_arrow(c.row, c.right);
        ASSERT_TRUE(run_frames(2));
        EXPECT_EQ(c.value(), before) << "nothing changes while the button is down";
        // From this release frame on, the new value and exactly one click sound are expected.
        const int release = shell::state.frame_count;
        ASSERT_TRUE(run_frames(2));
        EXPECT_EQ(c.value(), c.expected);
        // The dead right arrow of row 9 is no arrow at all: no click.
        EXPECT_EQ(clicks_from(release), c.row == 9 && c.right ? 0 : 1);
        EXPECT_EQ(options::state.options_state, 0) << "the screen stays open";
        ASSERT_TRUE(run_frames(6));  // past the click's lock
    }
}

// Held for 30 frames, the threshold still reads 5000 after 25. Only after the release does it
// move, once, to the next entry, 7000, so holding the arrow gives no repeat.
TEST_F(OptionsScreen, HeldArrowChangesTheValueOnceOnRelease) {
    open_options();
    question_bank::state.review_threshold = 5000;
    press_arrow(4, true, 30);
    ASSERT_TRUE(run_frames(25));
    EXPECT_EQ(question_bank::state.review_threshold, 5000);
    ASSERT_TRUE(run_frames(10));
    EXPECT_EQ(question_bank::state.review_threshold, 7000);
}

// Row 8's right arrow does nothing. With resume already at 1, the press leaves it at 1 and plays
// no click.
TEST_F(OptionsScreen, ResumeRightArrowChangesNothingSilently) {
    open_options();
    media::state.resume_option = 1;
    press_arrow(8, true);
    const int from = shell::state.frame_count;
    ASSERT_TRUE(run_frames(4));
    EXPECT_EQ(media::state.resume_option, 1);
    EXPECT_EQ(clicks_from(from), 0);
}

TEST_F(OptionsScreen, OnlyTheLeftArrowEmptiesTheWeakList) {
    question_bank::State& bank = question_bank::state;
    open_options();
    bank.weak_count = 3;
    bank.weak_list[2].question.set(u"cat");
    bank.weak_list[2].answer.set(u"neko");
    // Row 5 has no right arrow: a press there is a press outside, which closes.
    press_arrow(5, true);
    ASSERT_TRUE(run_frames(4));
    EXPECT_EQ(bank.weak_count, 3);
    // options_state 1 is the closing state, reached here by a press that hit no arrow.
    EXPECT_EQ(options::state.options_state, 1);

    // The panel must finish closing and the hub settle before the panel is opened again.
    ASSERT_TRUE(run_frames_until([] { return core::scene_state.menu_screen == 0; }, 40));
    ASSERT_TRUE(settle_hub());
    open_options();
    // The left arrow clears everything at once: weak_count goes to 0 and the texts of entry 2, the
    // last used entry, are emptied.
    press_arrow(5, false);
    ASSERT_TRUE(run_frames(4));
    EXPECT_EQ(bank.weak_count, 0);
    EXPECT_TRUE(bank.weak_list[2].question.empty());
    EXPECT_TRUE(bank.weak_list[2].answer.empty());
    // Row 5's value line is at y 11 + 50 × 5 = 261. A draw there with the text 0 in the last frame
    // shows the new count with no frame of delay.
    EXPECT_GE(count_trace("DrawStringToHandle", {"261\t0"}, shell::state.frame_count - 1), 1)
        << "the count shown drops to 0 at once";
}

// Left from style 0 gives style 1, and style_preview follows in the same frame. The sample is
// drawn twice in text_font[5], white, centred on x 480, at y 236 and 281. Row 7 at y 361 then
// shows 3 − 1 = 2.
TEST_F(OptionsScreen, StyleSampleShowsInTheFaceOfTheNewStyle) {
    open_options();
    quiz::state.text_style = 0;
    press_arrow(7, false);
    ASSERT_TRUE(run_frames(4));
    ASSERT_EQ(quiz::state.text_style, 1);
    EXPECT_EQ(options::state.style_preview, 1);
    const int w = GetDrawStringWidthToHandle(u"ビビビビビ", -1, core::assets.text_font[5]);
    const std::string x = std::to_string(480 - w / 2);
    const int frame = shell::state.frame_count - 1;
    EXPECT_EQ(count_trace("DrawStringToHandle", {x + "\t236\tビビビビビ\t255,255,255"}, frame), 1);
    EXPECT_EQ(count_trace("DrawStringToHandle", {x + "\t281\tビビビビビ\t255,255,255"}, frame), 1);
    EXPECT_EQ(count_trace("DrawStringToHandle", {"361\t2"}, frame), 1) << "the style shows as 3 - style";
}

// The settings are set before opening, so the first drawn frame already shows them. Each value is
// centred on x 331, its x being 331 minus half its width in its own font. georgia_38 values sit at
// 11 + 50 × row. georgia_34 texts sit 5 lower, such as ON on row 8 at 416 and all on row 9 at 466.
TEST_F(OptionsScreen, ValuesAreDrawnCentredInTheirRows) {
    question_bank::state.review_threshold = 99000;
    question_bank::state.quick_base = 600;
    slot::state.reel_scale = 0.5;
    media::state.resume_option = 1;
    media::state.repeat_option = 0;
    open_options();
    const core::Assets& a = core::assets;
    const int frame = shell::state.frame_count - 1;
    const struct {
        const char16_t* text;
        int font;
        int y;
    } cases[] = {
        {u"70", a.georgia_38, 11}, {u"0.6", a.georgia_38, 161}, {u"∞", a.georgia_38, 211},
        {u"2", a.georgia_38, 311}, {u"ON", a.georgia_34, 416},  {u"all", a.georgia_34, 466},
    };
    for (const auto& c : cases) {
        const int x = 331 - GetDrawStringWidthToHandle(c.text, -1, c.font) / 2;
        const std::string fields = std::to_string(x) + "\t" + std::to_string(c.y) + "\t" + kit::to_utf8(c.text);
        EXPECT_EQ(count_trace("DrawStringToHandle", {fields}, frame), 1) << fields;
    }
    // A change made while the panel is open shows on the next frame. Threshold 0 is drawn as OFF
    // in the smaller face, at 211 + 5 = 216.
    question_bank::state.review_threshold = 0;
    ASSERT_TRUE(run_frames(1));
    const int off_x = 331 - GetDrawStringWidthToHandle(u"OFF", -1, a.georgia_34) / 2;
    EXPECT_EQ(count_trace("DrawStringToHandle", {std::to_string(off_x) + "\t216\tOFF"}, frame + 1), 1);
}

// One frame after the key, menu_screen is 44. The slide holds at 0 for five frames and reaches 16
// within the next 16. The pad graphic is then drawn at 5, −30.
TEST_F(OptionsScreen, PanelDropsInThenAnyKeyClosesIt) {
    tap("5");
    ASSERT_TRUE(run_frames(1));
    ASSERT_EQ(core::scene_state.menu_screen, 44);
    ASSERT_TRUE(run_frames(5));
    EXPECT_EQ(options::state.options_slide, 0) << "five frames of delay first";
    EXPECT_EQ(slot::state.hub_media_view, 0);
    ASSERT_TRUE(run_frames(16));
    EXPECT_EQ(options::state.options_slide, 16);
    EXPECT_EQ(count_trace("DrawGraph", {"5\t-30\tsystem/menupad03.png#0"}, shell::state.frame_count - 1), 1);

    // Setting the question clock to −1 makes its restart on close visible.
    question_bank::state.question_start_time = -1;
    // SPACE stands for any key. Within two frames the close has begun, with options_state 1 and
    // hub_media_view 1. Within 20 frames menu_screen is back at 0 and both the slide and the state
    // are cleared.
    tap("SPACE");
    ASSERT_TRUE(run_frames(2));
    EXPECT_EQ(options::state.options_state, 1);
    EXPECT_EQ(slot::state.hub_media_view, 1);
    ASSERT_TRUE(run_frames_until([] { return core::scene_state.menu_screen == 0; }, 20));
    EXPECT_EQ(options::state.options_slide, 0);
    EXPECT_EQ(options::state.options_state, 0);
    EXPECT_NE(question_bank::state.question_start_time, -1) << "the question clock restarts";
}

// Only the hover highlight is checked. It is drawn over live arrows (row 7 right, row 9 left) but
// not over the dead right arrows of rows 8 and 9.
TEST_F(OptionsScreen, DeadRightArrowsOfTheLastRowsGetNoHighlight) {
    open_options();
    const struct {
        int x, y;
        bool lit;
    } cases[] = {{396, arrow_y(7), true}, {396, arrow_y(8), false}, {396, arrow_y(9), false}, {266, arrow_y(9), true}};
    for (const auto& c : cases) {
        // The scripted move takes effect from the next frame, so one run frame both moves the
        // pointer and draws the highlight.
        script_from_next_frame("0 move " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
        ASSERT_TRUE(run_frames(1));
        EXPECT_EQ(count_trace("DrawExtendGraph", {"system/mousescr.png#0"}, shell::state.frame_count - 1), c.lit ? 1 : 0)
            << c.x << "," << c.y;
    }
}

}  // namespace
