// Cards read from files that hold more than alternating lines (CSV and
// tab-separated files, flashcard packages): how their texts become rows of a
// set, and the limits every such reader keeps.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "question_bank/question_bank_state.h"

namespace question_bank {

// A set read from such a file needs this many cards, so that every question
// has three wrong answers of its own set.
constexpr int min_card_pairs = 4;

struct CardPair {
    std::u16string question;
    std::u16string answer;
};

// A card text as a row shows it: spaces and line breaks at its ends dropped,
// runs of blanks made one space; in a question the first line break becomes
// the "/" that chooses where its two lines break and later ones spaces; in an
// answer every line break is a space.
std::u16string fold_lines(std::u16string_view text, bool question);

// Bytes of a text file as program text: UTF-16 with its byte-order mark (LE
// or BE), UTF-8 (its mark dropped) when valid, else CP932.
std::u16string decode_text_bytes(const unsigned char* bytes, size_t size, bool cut);

// Fills rows 0.. of `set` from the cards (at most max_text_pairs, each text
// cut to a row) and returns the count; `set` is left untouched and 0 is
// returned when fewer than min_card_pairs cards remain. `file` names the file
// in the lines written to standard error.
int store_cards(const std::vector<CardPair>& cards, const char16_t* file, QuestionSet& set);

// One line on standard error about a question file: "questions: FILE: WHAT".
void report_file(const char16_t* file, const char* what);

}  // namespace question_bank
