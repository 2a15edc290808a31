// A run folder whose question folder holds CSV files and flashcard packages,
// with the bank loaded from it, and the readers' lines on standard error.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "question_bank/question_bank_state.h"
#include "deck_builder.h"
#include "kit/text16.h"
#include "question_bank/bank_fixture.h"
#include "question_bank/question_bank.h"
#include "support/game_driver.h"

namespace deck_test {

using Rows = std::vector<std::pair<std::string, std::string>>;

class DeckTest : public GameDriver {
protected:
    // Loads the bank alone (no game), keeping what the readers said.
    void load_bank() {
        question_bank::reset();
        question_bank::state.measure_text = bank_test::fake_width;
        testing::internal::CaptureStderr();
        question_bank::load_question_bank();
        said = testing::internal::GetCapturedStderr();
    }
    static Rows rows(int set_number) {
        Rows out;
        const question_bank::QuestionSet& set = question_bank::state.bank.set(set_number);
        for (int i = 0; i < set.question_count; ++i)
            out.emplace_back(kit::to_utf8(set.rows[i].question.c_str()), kit::to_utf8(set.rows[i].answer.c_str()));
        return out;
    }
    static std::string label(int set_number) { return kit::to_utf8(question_bank::state.bank.set(set_number).set_label.c_str()); }
    static int set_count() { return question_bank::state.bank.set_count; }
    std::string file_bytes(const std::string& path) const {
        std::ifstream in(folder.path() / path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A picture and a sound as their file bytes.
    std::string picture(int w = 64, int h = 48) const {
        folder.write_picture("scratch.png", w, h);
        return file_bytes("scratch.png");
    }
    std::string sound() const {
        folder.write_wav("scratch.wav", 200);
        return file_bytes("scratch.wav");
    }
    void write_package(const std::string& name, const Package& package) const {
        folder.write("questions/" + name, package_bytes(package));
    }

    std::string said;  // standard error while loading
};

}  // namespace deck_test
