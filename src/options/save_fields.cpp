// Which value of the game each field of the save record belongs to, and the
// bounds a value read from the file is brought within before the game uses it.
#include <algorithm>

#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "media/media_state.h"
#include "options/options_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/window_form.h"
#include "slot/slot_state.h"
#include "options/option_lists.h"
#include "options/save_record.h"
#include "media/player.h"
#include "quiz/question_screen.h"
#include "slot/coins.h"
#include "slot/reels.h"

namespace options {

namespace {

using namespace save_layout;

// Every bound below is used to bring a value from the file into range before its owner sees it.
constexpr int max_level = 10;
constexpr int max_weight = 10;
constexpr int max_text_style = 3;
constexpr double default_reel_scale = 1.0;
// Coins and best coins are both clamped to 0..99999999.
constexpr int max_coins = 99999999;
constexpr int default_quick_base = 600;
constexpr int default_review_threshold = 7000;
// read_weak_text and write_weak_text copy exactly weak_entry_units units into and out of the
// bank's text buffers; this stops the build if the buffer size and the slot size ever differ.
static_assert(question_bank::long_text_size == weak_entry_units, "weak-list texts are stored whole");

// Unlike std::clamp, an out-of-range value falls back to the default rather than to the nearer
// bound: within_or(9, 0, 5, 0) gives 0, where clamp would give 5.
int within_or(int value, int low, int high, int fallback) {
    return value >= low && value <= high ? value : fallback;
}

// A timing option is one of the values its list steps through, or 0 (the
// value before the list's first entry); anything else is its default.
int known_step(int value, const StepList& steps, int fallback) {
    // 0 is kept even though it is not in the list, since step_in_list treats 0 as the value before
    // the first entry.
    if (value == 0) return value;
    return std::find(steps.begin(), steps.end(), value) != steps.end() ? value : fallback;
}

// Exact comparison: any value not listed in reel_scales_shown, NaN included, becomes 1.0.
double known_reel_scale(double value) {
    for (double step : reel_scales_shown)
        if (value == step) return value;
    return default_reel_scale;
}

// Entries are 4-byte ints: option_entry(9) is 160 + 36 = 196, and owned_entry(2, 5) is 404 + 4 *
// (200 + 5) = 1224.
int option_entry(int entry) { return option_block + 4 * entry; }
int weight_entry(int set_number) { return set_weight + 4 * set_number; }
int owned_entry(int kind, int variant) { return owned + 4 * (owned_record_ints * kind + variant); }

// A text ends within its slot: one without a terminator loses its last unit.
void read_weak_text(const SaveRecord& r, int offset, char16_t* text) {
    // A text with no terminator in its slot has its last unit forced to 0, so the buffer always
    // ends within weak_entry_units.
    for (int i = 0; i < weak_entry_units; ++i) text[i] = get_unit(r, offset + 2 * i);
    if (std::find(text, text + weak_entry_units, u'\0') == text + weak_entry_units)
        text[weak_entry_units - 1] = 0;
}

// The whole slot is written, including any units after the terminator.
void write_weak_text(SaveRecord& r, int offset, const char16_t* text) {
    for (int i = 0; i < weak_entry_units; ++i) put_unit(r, offset + 2 * i, text[i]);
}

// Each entry takes 2 * 1080 = 2160 bytes, so question entry 1 starts at 6464 + 2160 = 8624.
int weak_slot(int base, int entry) { return base + 2 * weak_entry_units * entry; }

}  // namespace

// Only the owners change here; the record keeps the raw bytes as read.
void record_to_owners(const SaveRecord& r) {
    avatar::State& avatar = avatar::state;
    question_bank::State& bank = question_bank::state;

    slot::restore_best_coins(std::clamp(get_int(r, best_coins), 0, max_coins));
    options::state.effect_volume_level = std::clamp(get_int(r, option_entry(effect_volume_entry)), 0, max_level);
    avatar.tip_index = within_or(get_int(r, tip_index), 0, core::max_tips, 0);
    // Set numbers start at 1 and index the weight entries directly, so entry 0 is never read.
    for (int set = 1; set <= question_bank::max_sets; ++set)
        bank.set_weight[set - 1] = std::clamp(get_int(r, weight_entry(set)), -max_weight, max_weight);
    for (int kind = 0; kind < avatar::costume_kinds; ++kind) {
        for (int v = 0; v < avatar::owned_places; ++v)
            avatar.owned[kind][v] = get_int(r, owned_entry(kind, v)) == 1 ? 1 : 0;
        // Variant 0 of every kind is owned whatever the file says.
        avatar.owned[kind][0] = 1;
        avatar.worn[kind] = within_or(get_int(r, worn + 4 * kind), 0, core::max_variants - 1, 0);
    }
    for (int i = 0; i < question_bank::weak_slots; ++i) {
        read_weak_text(r, weak_slot(weak_questions, i), bank.weak_list[i].question.text);
        read_weak_text(r, weak_slot(weak_answers, i), bank.weak_list[i].answer.text);
    }
    // The weak count is clamped to 0..weak_slots.
    question_bank::set_weak_count(std::clamp(get_int(r, save_layout::weak_count), 0, question_bank::weak_slots));
    media::set_movie_step(get_int(r, movie_step));
    question_bank::set_quick_base(known_step(get_int(r, quick_base), quick_base_steps, default_quick_base));
    question_bank::set_review_threshold(
        known_step(get_int(r, review_threshold), review_threshold_steps, default_review_threshold));
    slot::set_reel_scale(known_reel_scale(get_double(r, reel_scale)));
    quiz::set_text_style(std::clamp(get_int(r, text_style), 0, max_text_style));
    slot::restore_coins(std::clamp(get_int(r, coins), 0, max_coins));
    core::window_form.saved_window_mode = get_int(r, saved_window_mode);
}

// The owners' values are written as they stand; bytes of fields not named here keep whatever the
// file that was read held.
void owners_to_record(SaveRecord& r) {
    const slot::State& slot = slot::state;
    const avatar::State& avatar = avatar::state;
    const question_bank::State& bank = question_bank::state;

    put_int(r, best_coins, slot.best_coins);
    // These four ints are overwritten with 0 on every write.
    for (int i = 0; i < zeroed_int_count; ++i) put_int(r, zeroed_ints + 4 * i, 0);
    put_int(r, option_entry(effect_volume_entry), options::state.effect_volume_level);
    put_int(r, tip_index, avatar.tip_index);
    // Only entries 1..max_sets are written; the other entries keep their bytes.
    for (int set = 1; set <= question_bank::max_sets; ++set) put_int(r, weight_entry(set), bank.set_weight[set - 1]);
    for (int kind = 0; kind < avatar::costume_kinds; ++kind) {
        // Every place is written, variant 0 included, as the owner holds it.
        for (int v = 0; v < avatar::owned_places; ++v) put_int(r, owned_entry(kind, v), avatar.owned[kind][v]);
        put_int(r, worn + 4 * kind, avatar.worn[kind]);
    }
    for (int i = 0; i < question_bank::weak_slots; ++i) {
        write_weak_text(r, weak_slot(weak_questions, i), bank.weak_list[i].question.text);
        write_weak_text(r, weak_slot(weak_answers, i), bank.weak_list[i].answer.text);
    }
    put_int(r, save_layout::weak_count, bank.weak_count);
    put_int(r, movie_step, media::state.movie_step);
    put_int(r, quick_base, bank.quick_base);
    put_int(r, review_threshold, bank.review_threshold);
    put_double(r, reel_scale, slot.reel_scale);
    put_int(r, text_style, quiz::state.text_style);
    put_int(r, coins, slot.coins);
    put_int(r, saved_window_mode, core::window_form.saved_window_mode);
}

}  // namespace options
