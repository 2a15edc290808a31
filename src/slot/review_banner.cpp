// The banner of a missed question asked again.
#include "core/assets.h"
#include "question_bank/question_bank_state.h"
#include "slot/slot_state.h"
#include "slot/banner_drop.h"
#include "slot/reward_events.h"

namespace slot {

void review_banner() {
    banner_drop(slot::state.review_banner_counter, question_bank::state.review_flag, core::assets.nigate);
}

}  // namespace slot
