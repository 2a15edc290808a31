#include "shell/game_reset.h"

#include "avatar/avatar_state.h"
#include "media/media_state.h"
#include "options/options_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "shell/assets.h"
#include "shell/shell_state.h"
#include "slot/slot_state.h"

void reset_game() {
    shell::reset();
    shell::assets = shell::Assets{};
    question_bank::reset();
    quiz::reset();
    slot::reset();
    avatar::reset();
    media::reset();
    options::reset();
}
