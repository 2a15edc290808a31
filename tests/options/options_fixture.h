// Helpers of the options and save tests: a run folder with the game's files,
// the game started headless, input as the learner gives it, and the save file
// as bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/game_driver.h"

using Bytes = std::vector<unsigned char>;

constexpr int record_size = 273904;
constexpr const char* save_file = "system/save_rwz.dat";

int32_t int_at(const Bytes& b, int offset);
void set_int_at(Bytes& b, int offset, int32_t value);
double double_at(const Bytes& b, int offset);
void set_double_at(Bytes& b, int offset, double value);

class OptionsTest : public GameDriver {
protected:
    // sys.txt, one question file (unless `questions` is false) and the
    // pictures and sounds the screens draw and play, so the trace names them.
    void write_game_files(const std::string& settings = sys_txt(), bool questions = true);
    // The kit headless on a 1920 x 1080 display and the game started; with a
    // window (drawing on) the desktop can close it.
    void start(bool with_window = false);
    // Files larger than `bytes` cannot be written, as on a full disk; lifted
    // again by lift_file_size_limit() or at the end of the test.
    void limit_file_size(long bytes);
    void lift_file_size_limit();
    void TearDown() override { lift_file_size_limit(); }

    Bytes read_file(const std::string& path) const;
    void write_file(const std::string& path, const Bytes& bytes) const;
    bool exists(const std::string& path) const;

private:
    bool size_limited_ = false;
    unsigned long long saved_soft_limit_ = 0;
};
