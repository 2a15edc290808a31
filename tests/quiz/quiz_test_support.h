// Helpers of the quiz tests: a throw-away run folder with settings, questions
// and the few pictures the tests look for, the game started headless with its
// trace in memory, and trace queries.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/game_test_support.h"

class QuizTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file below the run folder, creating its folders.
    void write(const std::string& path, std::string_view content) const;
    // A PNG of w x h in a flat colour (pictures need only their size here).
    void write_picture(const std::string& path, int w, int h) const;
    // A short silent WAV.
    void write_sound(const std::string& path) const;
    // The pictures and sounds of system/ that the quiz screens use and the tests name.
    void write_quiz_assets() const;

    // Starts the game headless on a display of display_w x display_h
    // (1920 x 1200 gives a 600-pixel screen: y_offset 30, extra_h 60).
    void start(int display_w = 1920, int display_h = 1200);
    // Pays for a game and runs frames until its first question takes input.
    void to_question();
    // Runs frames until the current question takes input; false after `limit`.
    bool until_question_ready(int limit = 400);
    bool run_frames(int n);
    // Scripted input in the --input syntax, frame numbers relative to the next frame.
    void script(const std::string& lines);

    // The kit's label of the latest font made with this size and type.
    static std::string font_label(int size, int type = 2);
    // Trace lines of `name` (from frame `from` on) holding every field run.
    static std::vector<std::string> trace(std::string_view name, std::initializer_list<std::string_view> fields = {},
                                          int from = -1);
    static int count(std::string_view name, std::initializer_list<std::string_view> fields = {}, int from = -1) {
        return static_cast<int>(trace(name, fields, from).size());
    }
    static int frame();

private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

// Fields of one trace line (the frame number first).
std::vector<std::string> fields_of(const std::string& line);
