// Which files of the question folder are question sets, and the reader each
// kind goes through: *.txt files as alternating lines, CSV and tab-separated
// files, and flashcard packages.
#include <string_view>

#include "platform/platform.h"
#include "question_bank/text_buffers.h"
#include "question_bank/question_bank.h"

namespace question_bank {

namespace {

constexpr int pattern_size = 300;

// The table holds each extension in lower case with its dot, since ends_with_nocase folds only the
// name's side before comparing.
struct SetExtension {
    std::u16string_view ext;  // lower case, with its dot
    SetFileKind kind;
};
constexpr SetExtension set_extensions[] = {
    {u".txt", SetFileKind::text},
    {u".csv", SetFileKind::csv},
    {u".tsv", SetFileKind::tsv},
    {u".apkg", SetFileKind::package},
};

// Only ASCII A to Z in the name's tail are lowered, so "Deck.APKG" matches ".apkg", while other
// characters must match exactly.
bool ends_with_nocase(std::u16string_view name, std::u16string_view ext) {
    if (name.size() < ext.size()) return false;
    const std::u16string_view tail = name.substr(name.size() - ext.size());
    for (size_t i = 0; i < ext.size(); ++i) {
        const char16_t c = tail[i] >= u'A' && tail[i] <= u'Z' ? static_cast<char16_t>(tail[i] - u'A' + u'a') : tail[i];
        if (c != ext[i]) return false;
    }
    return true;
}

}  // namespace

SetFileKind set_file_kind(const char16_t* name) {
    for (const SetExtension& e : set_extensions)
        if (ends_with_nocase(name, e.ext)) return e.kind;
    return SetFileKind::none;
}

// Only CSV, TSV and package names lose their extension. A ".txt" name is left whole. For
// "Verbs.CSV", the length 9 less 4 puts the terminator at unit 5, leaving "Verbs".
void cut_card_extension(char16_t* name) {
    const SetFileKind kind = set_file_kind(name);
    if (kind == SetFileKind::none || kind == SetFileKind::text) return;
    for (const SetExtension& e : set_extensions)
        if (e.kind == kind) name[kit::length16(name) - e.ext.size()] = 0;
}

// The "*" pattern returns every entry, and only names with a set extension are kept. A name too
// long for a slot is skipped without taking it.
int list_set_files(const char16_t* dir, int max_count, FixedText<name_size>* out_slots) {
    char16_t pattern[pattern_size];
    if (!join_path(pattern, pattern_size, dir, u"/", u"*")) return 0;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(pattern, &found);
    if (find == INVALID_HANDLE_VALUE) return 0;
    int count = 0;
    do {
        if (count >= max_count) break;
        // Inside this do-while, continue jumps to the loop condition, so FindNextFileW still runs
        // for a skipped entry.
        if (set_file_kind(found.cFileName) == SetFileKind::none) continue;
        if (join_path(out_slots[count].text, name_size, u"", u"", found.cFileName)) ++count;
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return count;
}

// Text files and any name of no known kind go to read_question_file, which tells UTF-16 from 8-bit
// text itself.
int read_set_file(const char16_t* path, const char16_t* name, QuestionSet& set) {
    switch (set_file_kind(name)) {
        case SetFileKind::csv: return read_csv_set(path, name, false, set);
        case SetFileKind::tsv: return read_csv_set(path, name, true, set);
        case SetFileKind::package: return read_package_set(path, name, set);
        default: return read_question_file(path, set);
    }
}

}  // namespace question_bank
