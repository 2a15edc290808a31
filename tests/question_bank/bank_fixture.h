// A scratch working folder for one test, entered for its duration, and the
// helpers that write question files and folders into it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/text16.h"
#include "question_bank/question_bank.h"

namespace bank_test {

namespace fs = std::filesystem;

// Widths without fonts: 10 px per ASCII unit, 24 px per other unit.
inline int fake_width(const char16_t* text, int length, int) {
    int width = 0;
    for (int i = 0; text[i] != 0 && (length < 0 || i < length); ++i) width += text[i] < 0x80 ? 10 : 24;
    return width;
}

inline std::string utf8(const char16_t* text) { return kit::to_utf8(text); }

class BankTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qbank-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        previous = fs::current_path();
        fs::current_path(root);
        fs::create_directory("questions");
        question_bank::reset();
        question_bank::state.measure_text = fake_width;
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(root);
    }

    // Writes bytes to a file below the working folder, making its folders.
    static void write(const fs::path& path, const std::string& bytes) {
        if (path.has_parent_path()) fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // n question/answer pairs "q<i>"/"a<i>", one item per line.
    static std::string pairs(int n, const std::string& prefix = "") {
        std::string text;
        for (int i = 0; i < n; ++i) text += prefix + "q" + std::to_string(i) + "\n" + prefix + "a" + std::to_string(i) + "\n";
        return text;
    }

    fs::path root;
    fs::path previous;
};

}  // namespace bank_test
