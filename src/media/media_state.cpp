#include "media/media_state.h"

#include "core/background_load.h"

#include <memory>

namespace media {

State::State() = default;

State state;

void reset() {
    // In place: the state is far too large for a temporary on the stack.
    std::destroy_at(&state);
    std::construct_at(&state);
    core::end_loading();
}

int& enabled_total(int kind) {
    return kind == track_kind ? state.track_enabled_total : state.picture_enabled_total;
}

}  // namespace media
