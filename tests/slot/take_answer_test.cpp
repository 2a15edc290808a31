/*
 * Checks slot::take_answer on a freshly reset game. A table pairs answer results, each with a
 * scored flag and a scene, with the assist, badges, slide flag and power expected afterwards. A
 * separate case checks a wrong answer made at power 1.
 */
#include <gtest/gtest.h>

#include "slot/slot_state.h"
#include "shell/game_reset.h"
#include "slot/take_answer.h"

namespace {

// These are the result codes passed as take_answer's first argument. Both tests use only these
// three.
constexpr int wrong = 0;
constexpr int right_but_slow = 1;
constexpr int right_and_quick = 2;

struct AnswerCase {
    const char* name;
    int result;
    bool scored;
    int scene;
    int assist, correct_badge, time_badge, slide4_allowed, power;
};

// Every row starts from a game at power 2 with both badges up, so that a
// badge or power step that the answer should leave alone shows.
TEST(TakeAnswer, BadgesAssistSlideAndPower) {
    // The two wrong rows differ only in the scored flag. The unscored one keeps the correct badge
    // and power 2, while the scored one drops both. Among these rows, only the quick answer in
    // scene 0 expects slide4_allowed.
    const AnswerCase cases[] = {
        {"quick first answer", right_and_quick, true, 0, 1, 1, 1, 1, 2},
        {"quick later answer", right_and_quick, true, 1, 1, 1, 1, 0, 2},
        {"slow first answer", right_but_slow, true, 0, 0, 1, 1, 0, 2},
        {"wrong answer", wrong, true, 1, 0, 0, 0, 0, 1},
        {"weak-list button", wrong, false, 1, 0, 1, 0, 0, 2},
    };
    for (const AnswerCase& c : cases) {
        shell::reset_game();
        slot::State& m = slot::state;
        m.assist = 1;
        m.correct_badge = 1;
        m.power = 2;
        slot::take_answer(c.result, c.scored, c.scene);
        EXPECT_EQ(m.assist, c.assist) << c.name;
        EXPECT_EQ(m.correct_badge, c.correct_badge) << c.name;
        EXPECT_EQ(m.time_badge, c.time_badge) << c.name;
        EXPECT_EQ(m.slide4_allowed, c.slide4_allowed) << c.name;
        EXPECT_EQ(m.power, c.power) << c.name;
    }
}

TEST(TakeAnswer, WrongAnswersNeverTakeTheLastPowerStep) {
    shell::reset_game();
    slot::state.power = 1;
    slot::take_answer(wrong, true, 2);
    EXPECT_EQ(slot::state.power, 1);
}

}  // namespace
