// The badge of a question asked from the weak list.
#include "core/assets.h"
#include "question_bank/question_bank_state.h"
#include "slot/slot_state.h"
#include "slot/badge_slide.h"
#include "slot/reward_events.h"

namespace slot {

namespace {

constexpr int base_y = 23;

}  // namespace

void draw_review_badge() {
    badge_slide(slot::state.review_badge_offset, question_bank::state.weak_flag, base_y, core::assets.pm01);
}

}  // namespace slot
