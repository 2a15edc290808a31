#include "options/options_state.h"

#include <memory>

namespace options {

State::State() = default;

State state;

void reset() {
    // In place: the save record is too large for a temporary on the stack.
    std::destroy_at(&state);
    std::construct_at(&state);
}

}  // namespace options
