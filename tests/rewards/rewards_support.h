// The game started headless in a run folder that holds the generated
// pictures and sounds (so traces name them as the game does), brought to the
// hub at rest; helpers to answer questions, press keys and points, and read
// the trace.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/game_test_support.h"

class Rewards : public ::testing::Test {
protected:
    // `sets` question files; `tips` tip cards; a 1920 x 1200 display gives
    // y_offset 30.
    void start(int sets = 1, int tips = 3, const std::string& settings = sys_txt(7, 0));
    void SetUp() override {}

    // Keys as the learner presses them: down on the next frame, up `hold` frames later.
    void tap(const std::string& key, int hold = 2);
    // A press at (x, y) let go `hold` frames later.
    void click(int x, int y, int hold = 2);
    // The hub idle with its input open.
    bool settle_hub();
    // From the hub: key 1 starts a game and its first question opens.
    void start_game_by_key();
    // A question is shown and takes input.
    bool question_ready();
    // Answers the open question right or wrong (slowly: no assist) and lets go.
    void answer(bool right);
    // From a game's result back to the hub at rest.
    void leave_result();
    // Answers `n` questions right (or wrong), starting games from the hub as needed.
    void answer_many(int n, bool right);

    // Calls of `name` holding every field run, from frame `from` on.
    static int count(std::string_view name, std::initializer_list<std::string_view> fields = {}, int from = -1) {
        return count_trace(name, fields, from);
    }
    static int frame();

    RunFolder folder;
    int yo = 0;  // y_offset of the screen
};

// The frames, from `from` on, in which `name` was called with every field run.
std::vector<int> frames_with(std::string_view name, std::initializer_list<std::string_view> fields, int from);
