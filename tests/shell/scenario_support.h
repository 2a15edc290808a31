// A started game in a run folder, driven frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/game_test_support.h"

class Scenario : public ::testing::Test {
protected:
    // A run folder with a complete sys.txt, one question file and a few
    // pictures (so the trace names them), the kit headless, the game started.
    void start(const std::string& settings = sys_txt(), int display_w = 1920, int display_h = 1080);
    // Keys as the learner presses them: down on the next frame, up `hold` frames later.
    void tap(const std::string& key, int hold = 2);
    // The title until it has handed over to the hub.
    void reach_hub();
    // The hub idle with its input open.
    bool settle_hub();

    RunFolder folder;
};
