// A started game in a run folder, driven frame by frame.
#pragma once

#include <string>

#include "support/game_driver.h"

class Scenario : public GameDriver {
protected:
    // A run folder with a complete sys.txt, one question file and a few
    // pictures (so the trace names them), the kit headless, the game started.
    void start(const std::string& settings = sys_txt(), int display_w = 1920, int display_h = 1080);
};
