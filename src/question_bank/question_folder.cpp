// Finding the question folder, listing its files and naming the text sets.
#include "platform/platform.h"
#include "question_bank/text_buffers.h"
#include "question_bank/question_bank.h"
#include "core/assets.h"

namespace question_bank {

using namespace question_bank;

namespace {

constexpr const char16_t* default_folder = u"questions";
constexpr int max_shortcuts = 10;
constexpr int pattern_size = 300;
// Set labels: five units wider than this are full-width text, kept to 3 units.
constexpr int label_probe_units = 5;
constexpr int label_wide_px = 85;
constexpr int label_wide_units = 3;
constexpr int label_narrow_units = 6;

}  // namespace

int list_files(const char16_t* dir, const char16_t* ext, int max_count, bool with_dir,
               int first_index, FixedText<name_size>* out_slots) {
    int count = first_index < 0 ? 0 : first_index;
    char16_t pattern[pattern_size];
    char16_t wildcard[16];
    if (!join_path(wildcard, 16, u"*.", u"", ext) || !join_path(pattern, pattern_size, dir, u"/", wildcard))
        return count;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(pattern, &found);
    if (find == INVALID_HANDLE_VALUE) return count;
    do {
        if (count >= max_count) break;
        char16_t* slot = out_slots[count].text;
        const bool fits = with_dir ? join_path(slot, name_size, dir, u"/", found.cFileName)
                                   : join_path(slot, name_size, u"", u"", found.cFileName);
        if (fits) ++count;
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return count;
}

void find_question_folder() {
    FixedText<name_size> shortcuts[max_shortcuts];
    // A shortcut that cannot be resolved or leads to no readable folder falls
    // back to "questions", never to the root, so the sets beside it are used.
    if (list_files(default_folder, u"lnk", max_shortcuts, true, 0, shortcuts) >= 1 &&
        resolve_shortcut(shortcuts[0], state.question_folder.text, name_size) &&
        !state.question_folder.empty() && is_readable_folder(state.question_folder))
        return;
    state.question_folder.set(default_folder);
}

void make_set_label(const char16_t* name, FixedText<name_size>& label) {
    FixedText<name_size> cut;
    cut.set(name);
    cut_at(cut.text, u".txt");
    cut_card_extension(cut.text);
    const int probe = cut.size() < label_probe_units ? static_cast<int>(cut.size()) : label_probe_units;
    const int width = state.measure_text(cut, probe, core::assets.mincho_24);
    copy_units(label.text, name_size, cut, width > label_wide_px ? label_wide_units : label_narrow_units);
}

void list_question_files() {
    state.listed_count = list_set_files(state.question_folder, max_listed_files, state.listed_names);
    // Only as many labels as the bank has sets.
    for (int i = 0; i < max_sets; ++i) make_set_label(state.listed_names[i], state.bank.sets[i].set_label);
}

}  // namespace question_bank
