// The game started headless in a run folder that holds the generated
// pictures and sounds (so traces name them as the game does), brought to the
// hub at rest; helpers to answer questions, press keys and points, and read
// the trace.
#pragma once

#include <string>

#include "support/game_driver.h"

class Rewards : public GameDriver {
protected:
    // `sets` question files; `tips` tip cards; a 1920 x 1200 display gives
    // y_offset 30.
    void start(int sets = 1, int tips = 3, const std::string& settings = sys_txt(7, 0));
    void SetUp() override {}
    // Answers `n` questions right (or wrong), starting games from the hub as needed.
    void answer_many(int n, bool right);

    int yo = 0;  // y_offset of the screen
};
