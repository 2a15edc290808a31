/*
 * Maps a judged answer onto slot state that other code reads each frame, such as the assist flag
 * stop_reel checks.
 */
#include "slot/take_answer.h"

#include "slot/slot_state.h"

namespace slot {

namespace {

constexpr int right_and_quick = 2;
constexpr int first_question_scene = 0;

}  // namespace

void take_answer(int result, bool scored, int scene) {
    slot::State& m = slot::state;
    m.assist = result == right_and_quick ? 1 : 0;
    if (result >= 1) {
        m.correct_badge = 1;
        m.time_badge = 1;
        // take_answer never clears this flag, so the four-row slide stays allowed for the rest of
        // the game's stops.
        if (m.assist == 1 && scene == first_question_scene) m.slide4_allowed = 1;
    } else if (scored) {
        m.correct_badge = 0;
        m.time_badge = 0;
        if (m.power > 1) --m.power;
    } else {
        // An unscored wrong answer only lowers the time badge; the correct badge and power stay as
        // they were.
        m.time_badge = 0;
    }
}

}  // namespace slot
