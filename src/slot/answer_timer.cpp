// How long the current answer press has been held: the answer time ends at
// the press, not at the release.
#include "kit/kit.h"
#include "quiz/question_screen.h"
#include "slot/reward_events.h"
#include "slot/slot_state.h"

namespace slot {

namespace {

constexpr int free_frames_cap = 10;

}  // namespace

void answer_timer(int pressing) {
    slot::State& m = slot::state;
    const int now = GetNowCount();
    if (pressing) {
        m.free_frames = 0;
        quiz::set_hold_ms(now - m.last_free_ms);
        return;
    }
    m.last_free_ms = now;
    // The release frame keeps the hold for the answer being judged on it.
    if (m.free_frames > 0) quiz::set_hold_ms(0);
    if (m.free_frames < free_frames_cap) ++m.free_frames;
}

}  // namespace slot
