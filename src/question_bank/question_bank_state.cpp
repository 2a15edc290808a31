/*
 * Defines the one State instance and the small setters and clearers that other screens and the
 * save use to change it without reaching into its fields.
 */
#include "question_bank/question_bank_state.h"

#include <memory>

#include "core/background_load.h"
#include "kit/kit.h"
#include "kit/text16.h"

namespace question_bank {

State::State() = default;

State state;

void reset() {
    // In place: the state is far too large for a temporary on the stack.
    std::destroy_at(&state);
    std::construct_at(&state);
}

void restart_question_clock() { state.question_start_time = GetNowCount(); }

void end_question_media_load() {
    state.picture_loading = false;
    state.sound_loading = false;
    // The flags are cleared before the loading lane is freed.
    core::end_loading();
}

void drop_question_media() {
    DeleteGraph(state.question_image);
    DeleteSoundMem(state.question_sound);
    // Setting -1 keeps these handles in step with their starting value and with the -1 a failed
    // load gives.
    state.question_image = -1;
    state.question_sound = -1;
}

void set_quick_base(int value) { state.quick_base = value; }

void set_review_threshold(int value) { state.review_threshold = value; }

void set_weak_count(int count) { state.weak_count = count; }

// `number` is 1-based and is not checked here, so callers pass 1..max_sets.
void set_set_weight(int number, int weight) { state.set_weight[number - 1] = weight; }

void set_row_text(RowText& field, const char16_t* text) {
    char16_t cut[row_text_size];
    // A null `text` becomes an empty row text. copy16 cuts the text to fit `cut`, and its returned
    // length is what the store keeps.
    const size_t length = kit::copy16(cut, row_text_size, text ? text : u"");
    field.text = state.row_texts.keep(cut, length);
}

void restore_weak_entry(int slot, const WeakEntry& entry) { state.weak_list[slot] = entry; }

void clear_weak_list() {
    state.weak_count = 0;
    // Every one of the 50 slots is emptied, not only the weak_count slots in use.
    for (WeakEntry& entry : state.weak_list) entry = WeakEntry{};
}

void clear_question_text() {
    state.question_text.clear();
    state.question_line1.clear();
    state.question_line2.clear();
    state.correct_answer.clear();
    for (auto& choice : state.choices) choice.clear();
}

void clear_review_marks() {
    state.review_flag = false;
    state.weak_flag = false;
}

}  // namespace question_bank
