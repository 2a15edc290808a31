// The game as the frame benchmarks start it: from the built run folder, on a
// 1920 x 1080 display, seeded, entered into its main loop.
#pragma once

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "shell/game_reset.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

namespace bench {

// False when the game did not start (no display, or no run folder).
inline bool start_bench_game(bool headless, bool rasterise, bool paced) {
    kit::RunOptions o;
    o.headless = headless;
    o.rasterise = rasterise;
    o.paced = paced;
    o.seeded = true;
    o.seed = 7;
    o.screen_w = 1920;
    o.screen_h = 1080;
    kit::configure(o);
    shell::reset_game();
    return shell::start_up() == 0 && shell::enter_main_loop();
}

}  // namespace bench
