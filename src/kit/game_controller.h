// Game controllers through SDL's GameController API: their buttons press the
// keys a learner would press, so the game reads them as keys. Controllers
// plugged in while the game runs are taken up, and a controller pulled out
// lets go of every key it held.
#pragma once

namespace kit {

void game_controllers_start();
void game_controllers_end();
// Reads the controllers and presses or lets go of their keys; with a window
// or without one.
void pump_game_controllers();

}  // namespace kit
