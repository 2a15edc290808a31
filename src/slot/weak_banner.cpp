// The banner of a question asked from the weak list.
#include "core/assets.h"
#include "question_bank/question_bank_state.h"
#include "slot/slot_state.h"
#include "slot/banner_drop.h"
#include "slot/reward_events.h"

namespace slot {

void weak_banner() {
    banner_drop(slot::state.weak_banner_counter, question_bank::state.weak_flag, core::assets.kyouka);
}

}  // namespace slot
