#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "quiz/quiz_state.h"
#include "shell/game_reset.h"
#include "core/scene_state.h"
#include "core/sys_settings.h"
#include "shell/shell_state.h"
#include "slot/reels.h"
#include "slot/slot_state.h"
#include "slot_support.h"

namespace {

constexpr int symbols_in_order[slot::strip_length] = {0, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6,
                                                      7, 7, 7, 8, 8, 8, 9, 9, 9, 9};

TEST_F(SlotGame, StripsHoldTheirSymbolsShuffledApart) {
    const slot::State& m = slot::state;
    ASSERT_EQ(m.strips_built, 1);
    for (int r = 0; r < slot::reel_count; ++r) {
        int sorted[slot::strip_length];
        std::copy(std::begin(m.reel_strip[r]), std::end(m.reel_strip[r]), sorted);
        std::sort(std::begin(sorted), std::end(sorted));
        EXPECT_TRUE(std::equal(std::begin(sorted), std::end(sorted), symbols_in_order)) << "reel " << r;
        EXPECT_FALSE(std::equal(std::begin(m.reel_strip[r]), std::end(m.reel_strip[r]), symbols_in_order));
    }
    EXPECT_FALSE(std::equal(std::begin(m.reel_strip[0]), std::end(m.reel_strip[0]), m.reel_strip[1]));
}

// A reel standing at cell 0 shows the strip's last cell above its top row.
TEST_F(SlotGame, RowAboveTheFirstCellIsTheLastCell) {
    ASSERT_EQ(slot::state.reel_top[2], 0);
    const int frame = shell::state.frame_count;
    ASSERT_TRUE(run_frames(1));
    const std::string cell = "system/reel01.png#" + std::to_string(slot::state.reel_strip[2][20]);
    EXPECT_EQ(count_trace("DrawRotaGraph2", "720\t-26\t98\t50\t1\t0\t" + cell, frame), 1);
}

struct StopCase {
    bool quick;
    int stop_sounds;
    int flash_frames;  // each of the seven flash pictures is shown this many frames
    int rows_back;
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << (c.quick ? "quick" : "slow") << " answer"; }

class ReelStop : public SlotGame, public ::testing::WithParamInterface<StopCase> {};

// A slow answer stops the reel with its sound at the next row; a quick one
// stops it silently and slides it back three rows under the hit flash.
TEST_P(ReelStop, FirstReel) {
    const StopCase c = GetParam();
    start_game_by_key();
    const int frame = shell::state.frame_count;
    answer(true, c.quick);
    ASSERT_EQ(core::scene_state.scene, 1);
    slot::State& m = slot::state;
    ASSERT_TRUE(run_frames_until([&] { return m.reel_speed[0] == 0; }, 5));
    const int stopped_at = m.reel_top[0];
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(run_frames(1));
        EXPECT_LE(m.reel_offset[0], 49);
    }
    EXPECT_EQ(m.reel_offset[0], 0);
    EXPECT_EQ(m.slide_busy, 0);
    EXPECT_EQ((m.reel_top[0] - stopped_at + slot::strip_length) % slot::strip_length, c.rows_back);
    EXPECT_EQ(count_trace("PlaySoundMem", "system/relstp.wav", frame), c.stop_sounds);
    for (int f = 0; f < 7; ++f) {
        const std::string flash = "52\t70\t0\t0\t2\t0\tsystem/hit002x7.png#" + std::to_string(f) + "\t1\t1";
        EXPECT_EQ(count_trace("DrawRotaGraph2", flash, frame), c.flash_frames) << "flash picture " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(SlowAndQuick, ReelStop,
                         ::testing::Values(StopCase{false, 1, 0, 0}, StopCase{true, 0, 2, 3}),
                         [](const auto& info) { return info.param.quick ? "QuickAnswerSlides" : "SlowAnswerStops"; });

// The slide moves the cells steadily upwards and lands them exactly on a
// row, `steps` rows further along the strip, at the schedule's last frame.
TEST(Slide, GlidesUpAndSettlesOnTheRow) {
    struct Case {
        int steps;
        int end_call;  // the call that lands the reel (frame counter 16, 18, 21)
    };
    for (const Case c : {Case{2, 18}, Case{3, 20}, Case{4, 23}}) {
        shell::reset_game();
        slot::State& m = slot::state;
        m.slide_steps = c.steps;
        m.reel_top[1] = 20;
        int previous = 0;
        for (int call = 1; call <= 26; ++call) {
            slot::update_slide(1, 1);
            const int rows = (m.reel_top[1] - 20 + slot::strip_length) % slot::strip_length;
            const int risen = 50 * rows - m.reel_offset[1];
            EXPECT_GE(risen, previous) << c.steps << " steps, call " << call;
            previous = risen;
            EXPECT_EQ(avatar::state.hit_moment, call >= 5 ? 1 : 0);
            EXPECT_EQ(m.slide_busy, call < c.end_call ? 1 : 0) << c.steps << " steps, call " << call;
        }
        EXPECT_EQ(previous, 50 * c.steps);
        EXPECT_EQ(m.reel_offset[1], 0);
        slot::update_slide(1, 0);  // the shot has ended: the slide goes idle
        EXPECT_EQ(m.slide_active, 0);
        EXPECT_EQ(m.slide_frame, -2);
    }
}

// Each question of a game, and each new question after a wrong answer,
// starts with nothing left over from the previous one.
TEST(EnterScene, AQuestionSceneStartsClean) {
    for (int k = 0; k <= 2; ++k) {
        SCOPED_TRACE(k);
        shell::reset_game();
        core::set_answer_result(1);
        core::set_answer_pending(1);
        quiz::state.correct_shown = 1;
        quiz::state.no_score = 1;
        quiz::state.panel_slide = 12;
        slot::enter_scene(k);
        EXPECT_EQ(quiz::state.question_state, 1);
        EXPECT_EQ(core::scene_state.answer_result, 0);
        EXPECT_EQ(core::scene_state.answer_pending, 0);
        EXPECT_EQ(quiz::state.correct_shown, 0);
        EXPECT_EQ(quiz::state.no_score, 0);
        EXPECT_EQ(quiz::state.panel_slide, 0);
    }
}

TEST(Slide, NeverStartsOutsideTheGamesReels) {
    shell::reset_game();
    for (int reel : {-1, 4}) {
        slot::update_slide(reel, 1);
        EXPECT_EQ(slot::state.slide_active, 0);
        EXPECT_EQ(slot::state.slide_busy, 0);
    }
}

// Reel 0 shows symbol 0 on every row; `cells` of reel 1 (standing at cell
// 0, so row k shows cell k) and of reel 2 hold 0 too, the rest 9.
struct PriorityCase {
    const char* name;
    int scene;
    std::initializer_list<int> reel1_cells;
    std::initializer_list<int> reel2_cells;
    int slide4_allowed;
    int steps;
    int row;
    int reach_state;
};

TEST(StopControl, RowPriorities) {
    const PriorityCase cases[] = {
        {"middle 3 beats top 2", 2, {3, 5}, {}, 0, 3, 2, 2},
        {"top 2", 2, {3}, {}, 0, 2, 1, 2},
        {"middle 2", 2, {4}, {}, 0, 2, 2, 2},
        {"bottom 3 without a 4-row slide", 2, {6}, {}, 0, 3, 3, 2},
        {"middle 4 after a quick first answer", 2, {6}, {}, 1, 4, 2, 2},
        {"nothing fits: no reach", 2, {}, {}, 0, 3, 2, 1},
        {"reel 2 aims at the shared bottom row only", 3, {1, 3}, {4, 5}, 0, 2, 3, 0},
        {"reel 2 aims at the shared middle row over top", 3, {1, 2}, {3, 5}, 0, 3, 2, 0},
        {"reel 2 has no shared row", 3, {}, {3, 4, 5}, 0, 3, 2, 0},
    };
    for (const PriorityCase& c : cases) {
        shell::reset_game();
        slot::State& m = slot::state;
        for (int i = 0; i < slot::strip_length; ++i) {
            m.reel_strip[0][i] = 0;
            m.reel_strip[1][i] = 9;
            m.reel_strip[2][i] = 9;
        }
        for (int cell : c.reel1_cells) m.reel_strip[1][cell] = 0;
        for (int cell : c.reel2_cells) m.reel_strip[2][cell] = 0;
        m.slide4_allowed = c.slide4_allowed;
        core::set_scene(c.scene);
        slot::stop_control();
        EXPECT_EQ(m.slide_steps, c.steps) << c.name;
        EXPECT_EQ(m.slide_row, c.row) << c.name;
        EXPECT_EQ(m.reach_state, c.reach_state) << c.name;
    }
}

struct SkipCase {
    int skip_hopeless_third;
    int third_question_asked;
};
void PrintTo(const SkipCase& c, std::ostream* os) { *os << "skip_hopeless_third " << c.skip_hopeless_third; }

class HopelessThird : public SlotGame, public ::testing::WithParamInterface<SkipCase> {};

// Reels 0 and 1 can never agree: with the shortcut on, the result follows the
// second answer at once and reel 2 stops by itself 34 frames later.
TEST_P(HopelessThird, SecondAnswerWithoutReach) {
    const SkipCase c = GetParam();
    core::settings.skip_hopeless_third = c.skip_hopeless_third;
    uniform_strips(1, 2, 3);
    start_game_by_key();
    answer(true, false);
    ASSERT_TRUE(question_ready());
    answer(true, false);
    ASSERT_EQ(core::scene_state.scene, 2);
    if (c.third_question_asked) {
        ASSERT_TRUE(question_ready());
        EXPECT_EQ(slot::state.late_stop, 0);
        EXPECT_EQ(count_trace("DrawStringToHandle", "No line possible: next game!"), 0);
        return;
    }
    ASSERT_TRUE(run_frames_until([] { return core::scene_state.scene == 3; }, 10));
    const int result_frame = shell::state.frame_count - 1;
    EXPECT_EQ(slot::state.late_stop, 1);
    EXPECT_EQ(quiz::state.question_state, 0);
    ASSERT_TRUE(run_frames(40));
    const std::vector<int> stops = frames_of("PlaySoundMem", "system/relstp.wav", result_frame);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_GE(stops[0] - result_frame, 34);
    EXPECT_LE(stops[0] - result_frame, 36);
    EXPECT_EQ(slot::state.reel_speed[2], 0);
    EXPECT_EQ(slot::state.late_stop, 0);
    EXPECT_LT(slot::state.score, 10);
    // The learner is told why the game ended, from its first result frame
    // on, and the result then says it waits for a key.
    const std::vector<int> told = frames_of("DrawStringToHandle", "No line possible: next game!", result_frame);
    ASSERT_GE(told.size(), 40u);
    EXPECT_LE(told.front() - result_frame, 1);
    EXPECT_FALSE(frames_of("DrawStringToHandle", "Press any key", result_frame).empty());
    EXPECT_EQ(count_trace("DrawStringToHandle", "Press any key"),
              count_trace("DrawStringToHandle", "Press any key", result_frame))
        << "the questions never show it";
    // A key leaves the result; the notice does not follow into the next game.
    leave_result();
    const int hub_frame = shell::state.frame_count;
    start_game_by_key();
    ASSERT_TRUE(run_frames(5));
    EXPECT_EQ(count_trace("DrawStringToHandle", "No line possible: next game!", hub_frame), 0);
    EXPECT_EQ(count_trace("DrawStringToHandle", "Press any key", hub_frame), 0);
}

INSTANTIATE_TEST_SUITE_P(Shortcut, HopelessThird, ::testing::Values(SkipCase{1, 0}, SkipCase{0, 1}),
                         [](const auto& info) {
                             return info.param.skip_hopeless_third ? "SkipOn" : "SkipOff";
                         });

// With reel scale 0 the spinning reels are hidden and the stopped ones stand
// small at the right, the latest at x 840.
TEST_F(SlotGame, SmallReelLayout) {
    slot::state.reel_scale = 0;
    int frame = shell::state.frame_count;
    ASSERT_TRUE(run_frames(1));
    for (int x : {760, 800, 840})
        EXPECT_EQ(count_trace("DrawRotaGraph2", std::to_string(x) + "\t104\t98\t50\t0.2", frame), 1) << x;
    start_game_by_key();
    frame = shell::state.frame_count;
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(count_trace("DrawRotaGraph2", "98\t50", frame), 0);
    answer(true, true);
    ASSERT_TRUE(run_frames(5));
    frame = shell::state.frame_count;
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(count_trace("DrawRotaGraph2", "840\t134\t98\t50\t0.2", frame), 1);
    EXPECT_EQ(count_trace("DrawRotaGraph2", "98\t50", frame), 3);
    EXPECT_EQ(count_trace("DrawRotaGraph2", "840\t105\t94\t104\t2", frame), 1);  // the hit flash
}

}  // namespace
