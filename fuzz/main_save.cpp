// Fuzzes the main save file's reading: any record of the right size becomes
// values within their bounds, and writing them back leaves every byte the
// game does not use as it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "avatar/avatar_state.h"
#include "options/options_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "slot/slot_state.h"
#include "options/save_record.h"

namespace {

// True when both records hold the same bytes from from up to, but not including, to.
bool unchanged(const options::SaveRecord& a, const options::SaveRecord& b, int from, int to) {
    return std::equal(a.begin() + from, a.begin() + to, b.begin() + from);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Allocated once and reused for every input; fill(0) clears whatever the previous input left.
    static auto read = std::make_unique<options::SaveRecord>();
    static auto record = std::make_unique<options::SaveRecord>();
    read->fill(0);
    // Shorter inputs leave the rest of the record zero, and longer ones are cut: 1000 bytes fill
    // bytes 0 to 999 only.
    std::copy_n(data, std::min(size, read->size()), read->begin());
    // Spreads the record into the owners' states, which the checks below read; any value outside
    // its bound traps.
    options::record_to_owners(*read);

    const question_bank::State& bank = question_bank::state;
    if (bank.weak_count < 0 || bank.weak_count > question_bank::weak_slots) __builtin_trap();
    for (const question_bank::WeakEntry& e : bank.weak_list)
        if (e.question.size() >= question_bank::long_text_size || e.answer.size() >= question_bank::long_text_size)
            __builtin_trap();
    for (int w : bank.set_weight)
        if (w < -10 || w > 10) __builtin_trap();
    for (int kind = 0; kind < avatar::costume_kinds; ++kind) {
        // Costume 0 of every kind must be owned, and the worn index must lie within 0 to 49.
        if (avatar::state.owned[kind][0] != 1 || avatar::state.worn[kind] < 0 || avatar::state.worn[kind] >= 50)
            __builtin_trap();
        for (int owned : avatar::state.owned[kind])
            if (owned != 0 && owned != 1) __builtin_trap();
    }
    if (quiz::state.text_style < 0 || quiz::state.text_style > 3) __builtin_trap();
    if (options::state.effect_volume_level < 0 || options::state.effect_volume_level > 10) __builtin_trap();
    if (avatar::state.tip_index < 0 || avatar::state.tip_index > 100) __builtin_trap();
    const double s = slot::state.reel_scale;
    // The scale must equal one of six exact values; any other double, NaN included, traps.
    if (s != 0.0 && s != 0.33 && s != 0.5 && s != 0.66 && s != 0.8 && s != 1.0) __builtin_trap();

    *record = *read;
    options::owners_to_record(*record);
    // Four byte ranges that writing back must leave exactly as they were read.
    if (!unchanged(*read, *record, 0, 120) || !unchanged(*read, *record, 265764, 273896) ||
        !unchanged(*read, *record, 114464, 136064) || !unchanged(*read, *record, 244064, 265664))
        __builtin_trap();
    return 0;
}
