/*
 * Holds the one media player record; reset restores every default.
 */
#include "core/media_state.h"

namespace media {

State state;

void reset() { state = State{}; }

}  // namespace media
