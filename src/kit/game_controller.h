// Game controllers through SDL's GameController API: their buttons press the
// keys a learner would press, so the game reads them as keys. Controllers
// plugged in while the game runs are taken up, and a controller pulled out
// lets go of every key it held.
#pragma once

#include <SDL.h>

namespace kit {

void game_controllers_start();
void game_controllers_end();
// Reads the controllers and presses or lets go of their keys; with a window
// or without one.
void pump_game_controllers();
// One controller event that the window's event loop met: a controller plugged
// in from another thread lands in SDL's queue whenever it happens.
void game_controller_event(const SDL_Event& e);

}  // namespace kit
