#include "core/question_bank_state.h"

#include <memory>

namespace question_bank {

State::State() = default;

State state;

void reset() {
    // In place: the state is far too large for a temporary on the stack.
    std::destroy_at(&state);
    std::construct_at(&state);
}

}  // namespace question_bank
