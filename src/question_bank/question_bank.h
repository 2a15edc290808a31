// The question bank: loading the learner's question files and media folders
// at start-up, and choosing and preparing each question of the quiz.
// State lives in question_bank_state.h (question_bank::state).
#pragma once

#include <cstddef>

#include "question_bank/question_bank_state.h"

namespace question_bank {

// ---- Loading (once at start-up) ----

// Fills the filler words, finds the question folder, lists and reads the
// text sets and appends the media sets. Leaves bank.set_count and the labels.
void load_question_bank();
void fill_filler_words();
// The first shortcut in "questions" when one resolves, else "questions".
void find_question_folder();
// Lists *.txt in the question folder (up to 100 names) and labels the first 25.
void list_question_files();
// A text set's label: the name without ".txt", 3 units when its first five
// are wider than 85 px in the Mincho 24 face, else 6.
void make_set_label(const char16_t* name, FixedText<question_bank::name_size>& label);
// Loads listed files as sets 1.. until one fails, then appends the media
// sets; returns the final set count.
int load_text_sets();
// Appends a set for every subfolder holding jpg, png or wav files after the
// loaded sets; returns the new set count.
int load_media_sets();

// Lists `dir`/*.`ext` (extension matched case-insensitively, names in
// case-insensitive order) into out_slots[first_index ..]; each slot holds
// "dir/name" with with_dir, else the name. Stops at max_count entries;
// returns the final count (first_index when nothing matches). A name whose
// slot would overflow is skipped.
int list_files(const char16_t* dir, const char16_t* ext, int max_count, bool with_dir,
               int first_index, FixedText<question_bank::name_size>* out_slots);

// The two question-file readers. Both fill rows 0.. of `set` and return the
// number of complete pairs (0 when the file cannot be opened or has none).
int read_utf16_pairs(const char16_t* path, question_bank::QuestionSet& set);
int read_8bit_pairs(const char16_t* path, question_bank::QuestionSet& set);
// The 8-bit reader over the file's bytes already in memory.
int parse_8bit_pairs(const unsigned char* bytes, size_t size, question_bank::QuestionSet& set);
// Picks the reader the way the file begins (FF FE: UTF-16) and reads.
int read_question_file(const char16_t* path, question_bank::QuestionSet& set);

// ---- Sets beside the *.txt files: CSV, tab-separated, flashcard packages ----

enum class SetFileKind { none, text, csv, tsv, package };
// By the name's extension (any case): .txt, .csv, .tsv, .apkg.
SetFileKind set_file_kind(const char16_t* name);
// Ends a CSV, tab-separated or package name before its extension (a set's
// label); other names stay.
void cut_card_extension(char16_t* name);
// Lists the question files of `dir` (every kind above) in name order.
int list_set_files(const char16_t* dir, int max_count, FixedText<question_bank::name_size>* out_slots);
// Reads a listed file (`name`, at `path`) through the reader of its kind;
// returns the rows filled. A CSV, tab-separated or package file that gives
// no set says why on standard error and leaves `set` as it was.
int read_set_file(const char16_t* path, const char16_t* name, question_bank::QuestionSet& set);
int read_csv_set(const char16_t* path, const char16_t* file, bool tab, question_bank::QuestionSet& set);
int parse_csv_set(const unsigned char* bytes, size_t size, bool cut, bool tab, const char16_t* file,
                  question_bank::QuestionSet& set);
int read_package_set(const char16_t* path, const char16_t* file, question_bank::QuestionSet& set);
int parse_package_set(const unsigned char* bytes, size_t size, const char16_t* file, question_bank::QuestionSet& set);

// ---- A question's picture or sound ----

// file_kind of a question text, and for a medium of a package
// ("PACKAGE.apkg/NAME") the kind its name gives: 1 PNG, 2 another picture
// (JPEG, GIF, BMP, WebP), 3 a sound (WAV, MP3, OGG, FLAC); 0 for text.
int question_media_kind(const char16_t* text);
// Start loading a question's picture or sound (a path below the question
// folder, or a package's medium); -1 when it cannot be.
int load_question_picture(const char16_t* path);
int load_question_sound(const char16_t* path);

// ---- Selection and scheduling (each question) ----

// Fills the current question: source, set, row, media, layout, choices,
// quick limit, past log. False, with nothing changed, when no set is loaded.
bool prepare_question();
void decide_question_source();
int pick_set();
// 1..n, never one of history[0..h-1]; records it as history[0]. 0 when
// n < 1 or n <= h. Shared with the media player's picture draw.
int draw_number(int n, int* history, int h);
void build_set_choices();
void build_weak_choices();
void split_even(int line_length);
void split_at_slash();
// question_text measured and laid out in question_line1 and question_line2:
// at its first "/" (and up to a second), else in one line or two even ones.
void lay_out_question();
// Scheduling hooks of the question screen and the answer scoring.
void push_review(int question_id);
void clear_review_queue();
void add_to_weak_list();
void remove_from_weak_list();
// Sets the weights of unloaded sets to 0, re-enables all sets when every
// weight is 0, and returns max_weight.
int normalise_weights();
// First call: fills the log with "N/A"; later calls push the current question.
void log_question();

}  // namespace question_bank
