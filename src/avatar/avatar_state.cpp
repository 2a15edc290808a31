/*
 * Holds the one shared State; reset rebuilds it from defaults and uncovers the stage.
 */
#include "avatar/avatar_state.h"

#include "core/stage_cover.h"

namespace avatar {

State state;

void reset() {
    state = State{};
    core::uncover_stage();
}

}  // namespace avatar
