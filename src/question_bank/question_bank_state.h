// Everything the question bank remembers: the loaded sets, the weights and
// schedules that steer the choice of questions, and the current question that
// the question screen draws. One static instance, sized for the largest bank;
// only the rows' texts grow, while the bank is loaded (row_texts.h), so no
// question ever allocates.
#pragma once

#include "kit/kit.h"
#include "kit/text16.h"
#include "question_bank/row_texts.h"

namespace question_bank {

constexpr int max_sets = 25;           // set numbers 1..25
constexpr int max_rows = 1010;         // row slots per set
constexpr int max_text_pairs = 1001;   // pairs read from one question file
constexpr int max_media_rows = 1000;   // files taken from one media folder
constexpr int name_size = 260;         // a file or folder name or a folder path
constexpr int max_listed_files = 100;  // *.txt names kept from the listing
constexpr int max_media_folders = 30;  // subfolders looked at for media sets
constexpr int max_media_names = 1001;  // names listed per media extension
constexpr int filler_count = 26;
constexpr int history_size = 50;       // recent_numbers
constexpr int review_slots = 20;       // plus one spare slot that is never read
constexpr int weak_slots = 50;
constexpr int long_text_size = 1080;   // lines, answers, choices, weak-list texts
constexpr int question_text_size = 810;
constexpr int past_log_size = 31;

struct QuestionRow {
    RowText question;
    RowText answer;
};

struct QuestionSet {
    FixedText<name_size> set_label;
    int question_count = 0;
    bool unicode = false;  // read as UTF-16 (used only while loading)
    QuestionRow rows[max_rows];
};

// Sets are addressed by set number 1..25; slot index = set number - 1.
struct QuestionBank {
    int set_count = 0;
    QuestionSet sets[max_sets];

    QuestionSet& set(int set_number) { return sets[set_number - 1]; }
    const QuestionSet& set(int set_number) const { return sets[set_number - 1]; }
};

struct WeakEntry {
    FixedText<long_text_size> question;
    FixedText<long_text_size> answer;
};

struct PastRecord {
    FixedText<long_text_size> line1;
    FixedText<long_text_size> line2;
    FixedText<long_text_size> answer;
};

// Width of the first `length` units of `text` in `font` (GetDrawStringWidthToHandle's shape).
using MeasureText = int (*)(const char16_t* text, int length, int font);

struct State {
    // Out of line on purpose: a constexpr constructor would make the static
    // instance constant-initialised and put all of it into the program file.
    State();

    // ---- The bank (filled once at start-up, read-only afterwards) ----
    QuestionBank bank;
    RowTextStore row_texts;        // what the rows' texts point at
    FixedText<name_size> question_folder;
    FixedText<name_size> listed_names[max_listed_files];
    int listed_count = 0;
    int text_set_count = 0;        // sets 1..this are the listed text files, the rest media folders
    FixedText<name_size> media_folders[max_media_folders];
    FixedText<16> filler_words[filler_count];

    // ---- Options (the options screen and the main save file write them) ----
    int quick_base = 600;          // ms
    int review_threshold = 7000;   // ms; 0 off, 99000 shown as "∞"

    // ---- Weights and schedules ----
    int set_weight[max_sets] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // -10..10, by set number - 1
    int max_weight = 1;
    int recent_numbers[history_size] = {};  // 1-based numbers drawn last, newest first
    int review_queue[review_slots + 1] = {};  // question ids, newest at 0; 0 = empty
    int review_counter = 0;
    bool review_flag = false;
    int reviewed_id = 0;  // the id popped for the current review question
    WeakEntry weak_list[weak_slots];
    int weak_count = 0;
    int weak_counter = 0;
    bool weak_flag = false;
    int weak_pick = 0;

    // ---- The current question ----
    FixedText<question_text_size> question_text;
    FixedText<long_text_size> question_line1;
    FixedText<long_text_size> question_line2;
    FixedText<long_text_size> correct_answer;
    FixedText<long_text_size> choices[4];
    int correct_choice = 1;        // 1..4
    int media_kind = 0;            // 0 text, 1 PNG, 2 BMP or JPEG, 3 WAV
    int question_image = -1;
    int question_image_width = 0;
    int question_image_height = 0;
    int question_sound = -1;
    // A background load was started for this question (the main loop's
    // core::background_load.media_loading says whether one is still running).
    bool picture_loading = false;
    bool sound_loading = false;
    int question_width = 0;        // px, source text in plain_font[3]
    int choices_width = 0;         // px, sum of the four choices
    int quick_limit = 0;           // ms
    int question_start_time = 0;   // GetNowCount()
    int current_set = 0;           // set number of the current question
    int question_index = 0;        // its row
    int question_id = 0;           // question_index * 1000 + 100 + set number

    // ---- Past questions, newest first ----
    PastRecord past_log[past_log_size];
    bool past_log_started = false;

    // Text measuring. Tests may put their own function here to control
    // widths without fonts; reset() restores the kit's.
    MeasureText measure_text = GetDrawStringWidthToHandle;
};

extern State state;

// Back to the start-up state (empty bank, default weights, empty queues).
void reset();

// Answer time counts from now: a new question, or the learner back from a
// panel (time spent in a panel is not answer time).
void restart_question_clock();
// The question's picture or sound has finished loading (or the load was
// given up): the lane of background loading is free again.
void end_question_media_load();
// The question's picture and sound are let go: the question area stays empty.
void drop_question_media();
// The review and weak marks of the last question are spent once its result shows.
void clear_review_marks();
// The settings the options screen changes and the save keeps: the quick-answer
// base and the review threshold (values of the options' step lists), and how
// many entries of the weak list are in use.
void set_quick_base(int value);
void set_review_threshold(int value);
void set_weak_count(int count);
// The weight of set `number` (1..), as the learner's named weights and the
// save keep it.
void set_set_weight(int number, int weight);
// Makes `text`, cut to row_text_size - 1 units, the question or answer of a
// row of the bank.
void set_row_text(RowText& field, const char16_t* text);
// Entry `slot` of the weak list as the save kept it, every unit of its
// texts as stored.
void restore_weak_entry(int slot, const WeakEntry& entry);
// Empties the weak list.
void clear_weak_list();
// The current question's texts, cleared before the first game.
void clear_question_text();

}  // namespace question_bank
