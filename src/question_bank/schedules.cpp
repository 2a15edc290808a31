// The review queue, the weak list, the set weights and the past-question log.
#include <cstdlib>

#include "question_bank/question_bank.h"
#include "core/value_helpers.h"

namespace question_bank {

using namespace question_bank;

namespace {

// How many leading units of a weak-list question identify it, with its answer.
constexpr size_t weak_match_units = 2;

bool same_start(const char16_t* a, const char16_t* b, size_t units) {
    for (size_t k = 0; k < units; ++k) {
        if (a[k] != b[k]) return false;
        if (a[k] == 0) return true;
    }
    return true;
}

void copy_weak_entry(WeakEntry& to, const WeakEntry& from) {
    to.question.set(from.question);
    to.answer.set(from.answer);
}

}  // namespace

void push_review(int question_id) {
    int* queue = state.review_queue;
    // Slot 19 moves into the spare slot, which is never read.
    for (int i = review_slots; i > 0; --i) queue[i] = queue[i - 1];
    queue[0] = question_id;
}

void clear_review_queue() {
    for (int& slot : state.review_queue) slot = 0;
}

void add_to_weak_list() {
    State& s = state;
    if (compare_text(s.correct_answer, u"N/A") == 0) return;
    for (int i = 0; i < s.weak_count; ++i) {
        if (compare_text(s.weak_list[i].answer, s.correct_answer) == 0 &&
            same_start(s.weak_list[i].question, s.question_line1, weak_match_units))
            return;
    }
    s.weak_count = s.weak_count + 1 < weak_slots ? s.weak_count + 1 : weak_slots;
    for (int i = s.weak_count - 1; i > 0; --i) copy_weak_entry(s.weak_list[i], s.weak_list[i - 1]);
    WeakEntry& entry = s.weak_list[0];
    // A package's medium is known by its whole name, which the layout may
    // have broken over both lines.
    format_text(entry.question.text, long_text_size, u"%s%s", s.question_line1.c_str(), s.question_line2.c_str());
    const bool media = file_kind(s.question_line1) > 0 || file_kind(s.question_line2) > 0 ||
                       question_media_kind(entry.question) > 0;
    if (!media && !s.question_line2.empty())
        // The slash brings the two-line layout back when the entry is asked.
        format_text(entry.question.text, long_text_size, u"%s/%s", s.question_line1.c_str(), s.question_line2.c_str());
    else if (!media)
        entry.question.set(s.question_line1);
    entry.answer.set(s.correct_answer);
}

void remove_from_weak_list() {
    State& s = state;
    if (s.weak_pick < 0 || s.weak_pick >= s.weak_count) return;
    for (int i = s.weak_pick; i < s.weak_count - 1; ++i) copy_weak_entry(s.weak_list[i], s.weak_list[i + 1]);
    s.weak_list[s.weak_count - 1].question.clear();
    s.weak_list[s.weak_count - 1].answer.clear();
    --s.weak_count;
}

int normalise_weights() {
    State& s = state;
    const int loaded = s.bank.set_count;
    for (int set = loaded + 1; set <= max_sets; ++set) s.set_weight[set - 1] = 0;
    int largest = 0;
    for (int w : s.set_weight) largest = std::abs(w) > largest ? std::abs(w) : largest;
    if (largest < 1) {
        // Every set off: switch the loaded ones back on so a quiz can always draw.
        for (int set = 1; set <= loaded; ++set) s.set_weight[set - 1] = 1;
        largest = 1;
    }
    s.max_weight = largest;
    return largest;
}

void log_question() {
    State& s = state;
    if (!s.past_log_started) {
        for (PastRecord& record : s.past_log) {
            record.line1.set(u"N/A");
            record.line2.clear();
            record.answer.set(u"N/A");
        }
        s.past_log_started = true;
        return;
    }
    for (int i = past_log_size - 1; i > 0; --i) {
        s.past_log[i].line1.set(s.past_log[i - 1].line1);
        s.past_log[i].line2.set(s.past_log[i - 1].line2);
        s.past_log[i].answer.set(s.past_log[i - 1].answer);
    }
    s.past_log[0].line1.set(s.question_line1);
    s.past_log[0].line2.set(s.question_line2);
    s.past_log[0].answer.set(s.correct_answer);
}

}  // namespace question_bank
