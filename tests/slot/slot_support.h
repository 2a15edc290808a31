// A started game in a run folder with the slot's pictures and sounds, so the
// trace names them, driven frame by frame from the hub.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/game_test_support.h"

class SlotGame : public ::testing::Test {
protected:
    void SetUp() override;
    // Every cell of reel r holds symbol s[r]: where a reel stops no longer matters.
    static void uniform_strips(int s0, int s1, int s2);
    // Keys as the learner presses them: down on the next frame, up `hold` frames later.
    void tap(const std::string& key, int hold = 2);
    // The hub idle with its input open.
    bool settle_hub();
    // A question is shown and its input is open.
    bool question_ready();
    // From the hub: key 1 starts a game and its first question opens.
    void start_game_by_key();
    // Answers the open question (right or wrong) and lets go; quick answers
    // come within the quick-answer limit.
    void answer(bool right, bool quick);

    RunFolder folder;
};

// The frames, from `from` on, in which `name` was called with `args` (a run
// of whole tab-separated fields).
std::vector<int> frames_of(std::string_view name, std::string_view args, int from);
// Calls of `name` with `args` in one frame.
int count_in_frame(std::string_view name, std::string_view args, int frame);
