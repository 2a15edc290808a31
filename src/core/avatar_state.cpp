/*
 * Defines the one shared avatar State; reset() restores every field's default.
 */
#include "core/avatar_state.h"

namespace avatar {

State state;

void reset() { state = State{}; }

}  // namespace avatar
