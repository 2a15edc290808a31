// Building the bank at start-up: the text sets in listing order, then one
// media set per subfolder of pictures or sounds.
#include <algorithm>
#include <memory>
#include <string>

#include "core/notices.h"
#include "platform/platform.h"
#include "question_bank/text_buffers.h"
#include "question_bank/question_bank.h"
#include "core/sys_settings.h"

namespace question_bank {

using namespace question_bank;

namespace {

constexpr int file_path_size = 300;

// Listed in this order; each answer is the file name cut at its extension.
struct MediaExtension {
    const char16_t* ext;
    const char16_t* cut;
};
constexpr MediaExtension media_extensions[3] = {
    {u"jpg", u".jpg"},
    {u"png", u".png"},
    {u"wav", u".wav"},
};

constexpr const char16_t* filler_table[filler_count] = {
    u"テクノロジー", u"政治経済", u"社会とくらし", u"マーケティング", u"医療健康",
    u"恋愛結婚", u"キャリア", u"国際情勢", u"学習＆教育", u"おすもうさん",
    u"コンビニエンス", u"おにぎり屋さん", u"ありがとさん", u"ピーチパイ", u"おいなりさん",
    u"海外生活", u"Brisco", u"Tamsin", u"Orvelle", u"Quentara",
    u"Pimbo", u"Zedrick", u"ソーダ水", u"汗水", u"臭水",
    u"お茶の水",
};

// The subfolders of the question folder, in listing order, at most 30.
int list_media_folders() {
    char16_t pattern[file_path_size];
    if (!join_path(pattern, file_path_size, state.question_folder, u"/", u"*")) return 0;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(pattern, &found);
    if (find == INVALID_HANDLE_VALUE) return 0;
    int count = 0;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && count < max_media_folders)
            state.media_folders[count++].set(found.cFileName);
    } while (count < max_media_folders && FindNextFileW(find, &found));
    FindClose(find);
    return count;
}

// One list per media extension (jpg, png, wav), each up to 1001 names:
// needed only while the media sets are filled.
struct MediaNames {
    FixedText<name_size> lists[3][max_media_names];
};

// Fills `set` from one media folder; returns the rows filled.
int fill_media_set(const char16_t* folder_name, QuestionSet& set, MediaNames& names) {
    char16_t dir[name_size];
    if (!join_path(dir, name_size, state.question_folder, u"/", folder_name)) return 0;
    int rows = 0;
    for (int k = 0; k < 3; ++k) {
        const int listed = list_files(dir, media_extensions[k].ext, max_media_names, false, 0, names.lists[k]);
        for (int j = 0; j < listed && rows < max_media_rows; ++j) {
            const char16_t* name = names.lists[k][j];
            QuestionRow& row = set.rows[rows];
            char16_t text[row_text_size];
            // A file whose reference would not fit its row is left out.
            if (!join_path(text, row_text_size, folder_name, u"/", name)) continue;
            set_row_text(row.question, text);
            kit::copy16(text, row_text_size, name);
            cut_at(text, media_extensions[k].cut);
            set_row_text(row.answer, text);
            ++rows;
        }
    }
    return rows;
}

}  // namespace

void fill_filler_words() {
    for (int i = 0; i < filler_count; ++i) state.filler_words[i].set(filler_table[i]);
}

int load_media_sets() {
    QuestionBank& bank = state.bank;
    const int folders = list_media_folders();
    if (folders == 0) return bank.set_count;
    const auto names = std::make_unique<MediaNames>();
    for (int f = 0; f < folders && bank.set_count < max_sets; ++f) {
        QuestionSet& set = bank.set(bank.set_count + 1);
        const int rows = fill_media_set(state.media_folders[f], set, *names);
        if (rows < 1) continue;
        set.question_count = rows;
        set.set_label = state.media_folders[f];
        ++bank.set_count;
    }
    return bank.set_count;
}

int load_text_sets() {
    QuestionBank& bank = state.bank;
    const int last = std::min(core::settings.question_set_limit, max_sets - 1);
    // A CSV or package file that gives no set is passed over: the files after
    // it move up a set number.
    for (int i = 0, slot = 0; slot <= last && i < state.listed_count; ++i) {
        char16_t path[file_path_size];
        if (!join_path(path, file_path_size, state.question_folder, u"/", state.listed_names[i])) break;
        QuestionSet& set = bank.sets[slot];
        if (slot != i) make_set_label(state.listed_names[i], set.set_label);
        const int pairs = read_set_file(path, state.listed_names[i], set);
        if (pairs < 1 && set_file_kind(state.listed_names[i]) == SetFileKind::text) {
            // The first bad text file ends the text sets; the learner learns which.
            notices::post(u"The question file " + std::u16string(state.listed_names[i].text) +
                              u" has no question with an answer;",
                          u"it and the question files after it were not loaded.");
            break;
        }
        if (pairs < 1) continue;
        set.question_count = pairs;
        bank.set_count = ++slot;
    }
    state.text_set_count = bank.set_count;
    return load_media_sets();
}

void load_question_bank() {
    fill_filler_words();
    find_question_folder();
    list_question_files();
    state.bank.set_count = load_text_sets();
}

}  // namespace question_bank
