// The learner at the keyboard: a started game in a run folder, driven frame
// by frame with keys and clicks as a learner gives them. Each test folder's
// fixture derives from it and adds only how it lays out its run folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/game_test_support.h"

class GameDriver : public ::testing::Test {
protected:
    // Keys as the learner presses them: down on the next frame, up `hold` frames later.
    void tap(const std::string& key, int hold = 2);
    // A left-button press at (x, y) on the next frame, let go `hold` frames later.
    void click(int x, int y, int hold = 2);
    // The title until it has handed over to the hub, then the hub at rest.
    void reach_hub();
    // The hub idle with its input open.
    bool settle_hub(int limit = 400);
    // A question is shown and takes input.
    bool question_ready(int limit = 400);
    // From the hub: key 1 starts a game and its first question opens.
    void start_game_by_key();
    // Answers the open question right or wrong and lets go; quick answers come
    // within the quick-answer limit, slow ones get no assist.
    void answer(bool right, bool quick = false);
    // From a game's result back to the hub at rest.
    void leave_result();
    // Every cell of reel r holds symbol s[r]: where a reel stops no longer matters.
    static void uniform_strips(int s0, int s1, int s2);
    // The kit's frame number (trace lines are numbered by it).
    static int frame();

    RunFolder folder;
};
