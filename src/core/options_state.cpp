/*
 * Holds the options record; reset restores its defaults of level 7 and volume 135.
 */
#include "core/options_state.h"

namespace options {

State state;

void reset() { state = State{}; }

}  // namespace options
