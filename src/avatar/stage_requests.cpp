// What other screens ask of the stage avatar; it acts on these in its own
// frames (update_avatar and its states).
#include "avatar/avatar.h"
#include "avatar/avatar_state.h"

namespace avatar {

void cheer_correct_answer() { avatar::state.correct_cheer = 1; }

void request_menu_walk() { avatar::state.menu_walk_request = 1; }

void end_menu_walk() {
    avatar::State& a = avatar::state;
    a.menu_walk_request = 0;
    a.tip_offer = 0;
}

void start_tip_request() { avatar::state.tip_one_shot = 0; }

}  // namespace avatar
