// The quiz tests' run folder: settings, questions and the few pictures the
// tests look for, the game started headless with its trace in memory.
#pragma once

#include <string>

#include "support/game_driver.h"

class QuizTest : public GameDriver {
protected:
    // The pictures and sounds of system/ that the quiz screens use and the tests name.
    void write_quiz_assets() const;

    // Starts the game headless on a display of display_w x display_h
    // (1920 x 1200 gives a 600-pixel screen: y_offset 30, extra_h 60).
    void start(int display_w = 1920, int display_h = 1200);
    // Pays for a game and runs frames until its first question takes input.
    void to_question();

    // The kit's label of the latest font made with this size and type.
    static std::string font_label(int size, int type = 2);
};
