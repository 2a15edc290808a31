/*
 * The shell's single State record, reset together with the core's shared records.
 */
#include "shell/shell_state.h"

#include "core/shared_records.h"

namespace shell {

State state;

void reset() {
    state = State{};
    core::reset_shared_records();
}

}  // namespace shell
