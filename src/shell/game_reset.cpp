/*
 * Returns each listed subsystem's state to its start values and closes the history.
 * register_hit_screens comes last, so the hit-region builders and the avatar and coin routines are
 * handed over again after the resets.
 */
#include "shell/game_reset.h"

#include "avatar/avatar_state.h"
#include "media/media_state.h"
#include "core/notices.h"
#include "options/options_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"
#include "shell/shell_state.h"
#include "slot/slot_state.h"
#include "history/history.h"
#include "shell/scenes.h"

namespace shell {

void reset_game() {
    shell::reset();
    core::reset_assets();
    question_bank::reset();
    quiz::reset();
    slot::reset();
    avatar::reset();
    media::reset();
    options::reset();
    notices::reset();
    history::close_history();
    register_hit_screens();
}

}  // namespace shell
