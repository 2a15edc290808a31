#include "question_bank/question_bank_state.h"

#include <memory>

#include "kit/kit.h"

namespace question_bank {

State::State() = default;

State state;

void reset() {
    // In place: the state is far too large for a temporary on the stack.
    std::destroy_at(&state);
    std::construct_at(&state);
}

void restart_question_clock() { state.question_start_time = GetNowCount(); }

void clear_review_marks() {
    state.review_flag = false;
    state.weak_flag = false;
}

}  // namespace question_bank
