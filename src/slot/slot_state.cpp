/*
 * Holds the slot's single State, which reset restores to every field's declared default.
 */
#include "slot/slot_state.h"

namespace slot {

State state;

void reset() { state = State{}; }

}  // namespace slot
