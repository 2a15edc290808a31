// The layout of the main save file: a fixed little-endian image, 32-bit ints
// unless stated. Fields the game does not use are carried over from the file
// that was read and are not named here beyond their defaults.
#pragma once

#include <cstdint>

#include "options/options_state.h"

namespace options {

namespace save_layout {

constexpr int best_coins = 120;
constexpr int zeroed_ints = 124;          // 4 ints, always written as 0, never read
constexpr int zeroed_int_count = 4;
constexpr int option_block = 160;         // 30 ints
constexpr int option_count = 30;
constexpr int effect_volume_entry = 9;    // the only option entry the game changes
constexpr int tip_index = 280;
constexpr int set_weight = 284;           // 30 ints; entries 1..25 are the sets' weights
constexpr int set_weight_count = 30;
constexpr int first_set_entry = 1;
constexpr int owned = 404;                // 15 records of 100 ints; records 0..10 are used
constexpr int owned_records = 15;
constexpr int owned_record_ints = 100;
constexpr int worn = 6404;                // 14 ints; entries 0..10 are used
constexpr int weak_questions = 6464;      // 60 entries of 1080 UTF-16 units
constexpr int weak_answers = 136064;
constexpr int weak_entry_units = 1080;
constexpr int weak_count = 265664;
constexpr int movie_step = 265668;
constexpr int quick_base = 265672;
constexpr int review_threshold = 265676;
constexpr int reel_scale = 265688;        // IEEE double
constexpr int text_style = 265756;
constexpr int coins = 265760;
constexpr int saved_window_mode = 273896;

}  // namespace save_layout

using SaveRecord = decltype(options::State::save_record);

int32_t get_int(const SaveRecord& r, int offset);
void put_int(SaveRecord& r, int offset, int32_t value);
double get_double(const SaveRecord& r, int offset);
void put_double(SaveRecord& r, int offset, double value);
char16_t get_unit(const SaveRecord& r, int offset);
void put_unit(SaveRecord& r, int offset, char16_t unit);

// The record of a new learner: every field at its default, the rest zero.
void fill_default_record(SaveRecord& r);
// Every saved field from the record to the value that owns it, made safe.
void record_to_owners(const SaveRecord& r);
// Every saved field from its owner into the record; the rest stays as it is.
void owners_to_record(SaveRecord& r);

}  // namespace options
