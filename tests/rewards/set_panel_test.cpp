// The set panel through the real hub: the weights and their buttons, free
// places, the close, the costume buttons and the avatar beside the lists,
// the reveal of a new costume, 25 sets within the hit-region table, and set
// labels drawn as the learner wrote them.
#include <array>
#include <string>
#include <vector>

#include "avatar/avatar_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/scene_state.h"
#include "core/window_form.h"
#include "kit/kit.h"
#include "quiz/set_panel.h"
#include "rewards_support.h"
#include "core/stage_cover.h"

namespace {

// Kinds the panel's step callback received, in call order.
std::vector<int> stepped_kinds;
struct Figure {
    int x, y, pet_x, pet_y;
};
// One entry per draw-figure callback: avatar and pet positions frame by frame.
std::vector<Figure> figures;

void step_kind(int kind) { stepped_kinds.push_back(kind); }
void draw_figure(int x, int y, int pet_x, int pet_y) { figures.push_back({x, y, pet_x, pet_y}); }

class SetPanel : public Rewards {
protected:
    // Hands the panel empty callbacks so no later test records into the vectors above.
    void TearDown() override { quiz::set_panel_avatar({}); }
    // Installs the recording callbacks only after start() so its frames record nothing, then opens
    // the panel with key 4 and waits for open_progress 20.
    void open_panel(int sets) {
        start(sets);
        stepped_kinds.clear();
        figures.clear();
        quiz::set_panel_avatar({step_kind, draw_figure});
        tap("4");
        ASSERT_TRUE(run_frames_until([] { return quiz::state.open_progress == 20; }, 60));
    }
    // Centre of the minus (or plus) button of place i (0..24).
    int button_x(int i, bool plus) const { return 125 + 250 * (i / 10) + (plus ? 100 : 0); }
    // Ten places per column, so place i is in column i / 10, row i % 10: place 24 is column 2, row
    // 4, its plus at x 725, y yo + 250.
    int button_y(int i) const { return yo + 39 + 50 * (i % 10) + 11; }
    void press_weight(int i, bool plus) {
        click(button_x(i, plus), button_y(i));
        ASSERT_TRUE(run_frames(4));
    }
    // Sets count from 1 here but are stored from 0; weight(2) is the set on place 1.
    static int& weight(int set) { return question_bank::state.set_weight[set - 1]; }
};

TEST_F(SetPanel, WeightsStepWithinMinusTenToTen) {
    open_panel(3);
    const struct {
        const char* what;
        int from;
        bool plus;
        int to;
    } cases[] = {
        {"plus at 10 stays", 10, true, 10},   {"plus", 4, true, 5},       {"minus at 1 switches off", 1, false, 0},
        {"minus at 0 reverses", 0, false, -1}, {"minus at -10 stays", -10, false, -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        weight(2) = c.from;
        // Set 1 stays at 1 so some set is on and the switch-off case does not trip the
        // every-set-off rule checked below.
        weight(1) = 1;
        press_weight(1, c.plus);
        EXPECT_EQ(weight(2), c.to);
        EXPECT_EQ(quiz::state.set_panel_closing, 0);
    }
    // Every set off: all three come back on at 1.
    weight(1) = 0;
    weight(2) = 0;
    weight(3) = 1;
    // Set 3 is the only set on, so its minus leaves every weight at 0.
    press_weight(2, false);
    EXPECT_EQ(weight(1), 1);
    EXPECT_EQ(weight(2), 1);
    EXPECT_EQ(weight(3), 1);
}

TEST_F(SetPanel, FreePlacesShowNAAndDoNotReact) {
    open_panel(3);
    const int from = frame() + 1;
    ASSERT_TRUE(run_frames(1));
    // Three sets in 25 places leave 22 free ones, each drawn as grey N/A on button frame 1; the
    // sets use frame 0.
    EXPECT_EQ(count_trace("DrawStringToHandle", {"Ｎ／Ａ\t120,120,120"}, from), 22);
    EXPECT_EQ(count_trace("DrawGraph", {"system/option_btn.png#1"}, from), 22);
    EXPECT_EQ(count_trace("DrawGraph", {"system/option_btn.png#0"}, from), 3);
    // Only the first three rows of column 1 are buttons; a press on the fourth
    // is a press on nothing, which closes the panel.
    const int before = weight(4);
    press_weight(3, true);
    // weight(4) lies past the three sets in use and must not change.
    EXPECT_EQ(weight(4), before);
    EXPECT_EQ(quiz::state.set_panel_closing, 1);
}

TEST_F(SetPanel, APressReleasedElsewhereChangesTheButtonWhereItBegan) {
    open_panel(3);
    // Press on set 1's plus at frame 0, drag over set 2's minus at frame 3, let go at frame 6.
    script_from_next_frame("0 move " + std::to_string(button_x(0, true)) + " " + std::to_string(button_y(0)) +
                           "\n0 press\n3 move " + std::to_string(button_x(1, false)) + " " +
                           std::to_string(button_y(1)) + "\n6 release\n");
    ASSERT_TRUE(run_frames(8));
    // Set 1 went from 1 to 2 and set 2 kept 1: the press point chose the button.
    EXPECT_EQ(weight(1), 2);
    EXPECT_EQ(weight(2), 1);
}

TEST_F(SetPanel, AnAnswerKeyClosesItOnceOpenTwelveFrames) {
    start(3);
    tap("4");
    // At open_progress 6 the panel is still opening and ignores RETURN.
    ASSERT_TRUE(run_frames_until([] { return quiz::state.open_progress == 6; }, 30));
    tap("RETURN");
    ASSERT_TRUE(run_frames(3));
    EXPECT_EQ(quiz::state.set_panel_closing, 0);
    ASSERT_TRUE(run_frames_until([] { return quiz::state.open_progress == 12; }, 30));
    tap("RETURN");
    ASSERT_TRUE(run_frames(2));
    EXPECT_EQ(quiz::state.set_panel_closing, 1);
    EXPECT_EQ(core::stage_cover.panel_open, 1);
    // menu_screen is 33 while the panel is up; once it changes, open_progress and the closing flag
    // must both be 0.
    ASSERT_TRUE(run_frames_until([] { return core::scene_state.menu_screen != 33; }, 30));
    EXPECT_EQ(quiz::state.open_progress, 0);
    EXPECT_EQ(quiz::state.set_panel_closing, 0);
    EXPECT_LE(GetNowCount() - question_bank::state.question_start_time, 20);
}

TEST_F(SetPanel, CostumeButtonsStepTheirKind) {
    open_panel(3);
    // Board columns 648, 768, 888; rows 342 + 50 k below y_offset.
    const std::array<std::array<int, 3>, 11> buttons = {{
        {648, 342, 0}, {648, 392, 1}, {648, 442, 2}, {768, 342, 3}, {768, 392, 4}, {768, 442, 5},
        {888, 342, 6}, {888, 392, 7}, {888, 442, 8}, {648, 492, 9}, {768, 492, 10},
    }};
    std::vector<int> expected;
    // Buttons run down each column for kinds 0 to 8, then kinds 9 and 10 sit on a fourth row; each
    // click must step only its own kind, leaving the panel open.
    for (const auto& b : buttons) {
        click(b[0], yo + b[1]);
        ASSERT_TRUE(run_frames(4));
        expected.push_back(b[2]);
    }
    EXPECT_EQ(stepped_kinds, expected);
    EXPECT_EQ(quiz::state.set_panel_closing, 0);
}

TEST_F(SetPanel, TheAvatarWalksInBesideTheLists) {
    open_panel(1);
    ASSERT_GE(figures.size(), 12u);
    // The avatar moves 20 left a frame from 940 to 860, overshoots to 850 and comes back through
    // 860 to 864; the pet keeps 33 to the right and 88 lower.
    const int walk[] = {940, 920, 900, 880, 860, 850, 860, 864};
    const int pet[] = {973, 953, 933, 913, 893, 883, 893, 897};
    for (int p = 0; p < 8; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_EQ(figures[p].x, walk[p]);
        EXPECT_EQ(figures[p].pet_x, pet[p]);
        EXPECT_EQ(figures[p].y, 170);
        EXPECT_EQ(figures[p].pet_y, 258);
    }
    // After the walk-in the avatar stays within 860 to 861 and the pet at 893.
    for (size_t i = 8; i < figures.size(); ++i) {
        EXPECT_GE(figures[i].x, 860);
        EXPECT_LE(figures[i].x, 861);
        EXPECT_EQ(figures[i].pet_x, 893);
    }
}

TEST_F(SetPanel, ANewCostumePulsesOnItsButton) {
    const struct {
        const char* what;
        int prize, kind, variant;
        int x, y;
        std::vector<std::string> pictures;
    } cases[] = {
        {"a backpack of tier 2", 1207, 7, 3, 888, 394,
         {"system/presentmini.png#4", "system/backpack.png#3", "system/presentmini.png#5"}},
        {"a pet of tier 4", 1410, 10, 2, 768, 494, {"system/presentmini.png#3"}},
    };
    // Prize codes follow the case names: 1207 is kind 7 of tier 2, 1410 is kind 10 of tier 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(1);
        avatar::state.last_prize = c.prize;
        avatar::state.prize_kind = c.kind;
        avatar::state.prize_variant = c.variant;
        const int from = frame() + 1;
        tap("4");
        // The reveal ends by clearing last_prize; the counts below show it draws for 90 frames.
        ASSERT_TRUE(run_frames_until([] { return avatar::state.last_prize == 0; }, 200));
        const std::string at = std::to_string(c.x) + "\t" + std::to_string(c.y + yo);
        for (const std::string& picture : c.pictures)
            EXPECT_EQ(count_trace("DrawRotaGraph2", {at, picture}, from), 90) << picture;
        // Nothing else is drawn at that spot: three pictures a frame for the backpack, one for the
        // pet.
        EXPECT_EQ(count_trace("DrawRotaGraph2", {at}, from), 90 * static_cast<int>(c.pictures.size()));
        // Full size for frames 21..82.
        EXPECT_GE(count_trace("DrawRotaGraph2", {at + "\t45\t45\t1\t0\t" + c.pictures.front()}, from), 62);
        EXPECT_EQ(quiz::state.reveal_counter, 0);
    }
}

// A close at open_progress 12 comes well inside the 90-frame reveal, which must still end with
// last_prize and reveal_counter at 0.
TEST_F(SetPanel, ClosingEndsARevealThatHasNotRunItsCourse) {
    start(1);
    avatar::state.last_prize = 1100;
    tap("4");
    ASSERT_TRUE(run_frames_until([] { return quiz::state.open_progress == 12; }, 30));
    tap("RETURN");
    ASSERT_TRUE(run_frames_until([] { return core::scene_state.menu_screen != 33; }, 40));
    EXPECT_EQ(avatar::state.last_prize, 0);
    EXPECT_EQ(quiz::state.reveal_counter, 0);
}

TEST_F(SetPanel, TwentyFiveSetsFitTheHitRegions) {
    open_panel(25);
    core::window_form.window_mode = 3;
    // Place 24 holds set 25, the last place; its plus takes the weight from 1 to 2.
    press_weight(24, true);
    EXPECT_EQ(weight(25), 2);
    // (888, 442) is the kind 8 costume button, still reachable with every place in use.
    click(888, yo + 442);
    ASSERT_TRUE(run_frames(4));
    EXPECT_EQ(stepped_kinds, std::vector<int>{8});
    // The close corner comes last in the table: it is there too.
    click(950, 7);
    run_frames(2);
    EXPECT_EQ(core::window_form.quit_requested, 1);
}

TEST_F(SetPanel, SetLabelsAreDrawnAsWritten) {
    // This file joins set01.txt from start(), so there are two sets; the label with its % signs
    // must be drawn as text in white, never as a format.
    folder.write("questions/%s%n.txt", sample_questions);
    open_panel(1);
    ASSERT_EQ(question_bank::state.bank.set_count, 2);
    const int from = frame() + 1;
    ASSERT_TRUE(run_frames(1));
    EXPECT_EQ(count_trace("DrawStringToHandle", {"%s%n\t255,255,255"}, from), 1);
    EXPECT_EQ(count_trace("DrawFormatStringToHandle", {"%s%n"}, from), 0);
}

}  // namespace
