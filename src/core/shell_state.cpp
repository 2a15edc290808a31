/*
 * Holds the single shell State; reset assigns a fresh default State.
 */
#include "core/shell_state.h"

namespace shell {

State state;

void reset() { state = State{}; }

}  // namespace shell
