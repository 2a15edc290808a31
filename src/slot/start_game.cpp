/*
 * Charges a five-coin game, starts all reels, lights three bet lamps, restores power to 4 and
 * enters question scene 0.
 */
#include "history/history.h"
#include "media/player.h"
#include "core/scene_state.h"
#include "slot/payout.h"
#include "slot/reels.h"
#include "slot/slot_state.h"

namespace slot {

namespace {

constexpr int game_price = 5;

}  // namespace

void start_game() {
    slot::State& m = slot::state;
    m.coins -= game_price;
    m.net_coins -= game_price;
    history::note_game_start(game_price);
    // A speed of 1 lets move_reel accelerate each reel; at 0 a reel would never move.
    for (int& speed : m.reel_speed) speed = 1;
    m.bet_lamps = 3;
    core::set_answer_held(0);
    m.power = 4;
    core::set_scene(0);
    enter_scene(0);
    media::update_picture(1);
}

}  // namespace slot
