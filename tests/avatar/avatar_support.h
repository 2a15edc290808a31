// A started game in a run folder holding the generated art (so the costume
// strips have their real variant counts and the trace names every part),
// driven frame by frame from the hub.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/game_test_support.h"

// Links every picture and sound of the generated run folder into `folder`'s
// system/ (not sys.txt and not the tip cards) and copies the first tip card
// as tips1..tips<tips>.png.
void link_generated_art(const RunFolder& folder, int tips);

class AvatarGame : public ::testing::Test {
protected:
    void SetUp() override;
    // The game runs drawn by the renderer (for screenshots) or only traced.
    virtual bool rasterise() const { return false; }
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
    // The stage avatar stays where it is: idle, never choosing a stroll.
    static void hold_still(double x, int facing);
    // Every cell of reel r holds symbol s[r]: where a reel stops no longer matters.
    static void uniform_strips(int s0, int s1, int s2);
    // Clicks at (x, y) and lets go `hold` frames later.
    void click(int x, int y, int hold = 2);

    RunFolder folder;
};

// The frames, from `from` on, in which `name` was called with every one of `fields`.
std::vector<int> frames_of(std::string_view name, std::initializer_list<std::string_view> fields, int from);
// The tab-separated argument `index` (0 = the first after the name) of a trace line.
std::string trace_argument(const std::string& line, int index);
