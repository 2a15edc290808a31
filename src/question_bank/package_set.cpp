// Flashcard packages (.apkg) as question sets: one set a package, named after
// its file. The package's collection (collection.anki21b compressed with
// zstd, else collection.anki21 or collection.anki2) is an SQLite database
// opened in memory, read-only and defensively; every note gives a card, its
// first field the question and its second the answer, or, for a cloze note,
// one card per cloze number. A field holding a picture or sound of the
// package makes a picture or sound question: its row refers to the medium as
// "PACKAGE.apkg/NAME", loaded from the package when the question comes up.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "kit/encoding.h"
#include "question_bank/card_text.h"
#include "question_bank/html_text.h"
#include "question_bank/package_zip.h"
#include "question_bank/question_bank.h"

namespace question_bank {

namespace {

// A field longer than this is cut: no card shows more.
constexpr size_t max_field_bytes = 1u << 20;
constexpr char field_separator = '\x1f';
// Enough virtual-machine steps for a million notes; a damaged or hostile
// collection that loops stops here.
constexpr int progress_steps = 1000;
constexpr int max_progress_calls = 1000000;

struct Collection {
    const char* entry;
    bool zstd;
};
constexpr Collection collections[] = {
    {"collection.anki21b", true},
    {"collection.anki21", false},
    {"collection.anki2", false},
};

// What went wrong while reading the notes, each said once per package.
struct Problems {
    bool long_field = false;
    bool outside_name = false;
};

std::u16string from_utf8(std::string_view bytes) {
    std::u16string out(bytes.size() + 1, u'\0');
    out.resize(kit::encoding::decode_utf8(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                          out.data(), out.size()));
    return out;
}

// A medium's name is a plain file name of the package: no folder part.
bool plain_media_name(std::u16string_view name) {
    return !name.empty() && name != u"." && name != u".." && name.find(u'/') == std::u16string_view::npos &&
           name.find(u'\\') == std::u16string_view::npos;
}

// The question text of a field: a picture or sound of the package as its
// reference, else the field's text.
std::u16string question_text(const FieldContent& field, const char16_t* file, Problems& problems) {
    const std::u16string text = fold_lines(field.text, true);
    for (const std::u16string* medium : {&field.picture, &field.sound}) {
        if (medium->empty() || (medium == &field.sound && !text.empty())) continue;
        if (!plain_media_name(*medium)) {
            problems.outside_name = true;
            continue;
        }
        std::u16string reference = std::u16string(file) + u"/" + *medium;
        if (question_media_kind(reference.c_str()) != 0) return reference;
    }
    return text;
}

// A card needs both sides.
void add_card(CardPair card, std::vector<CardPair>& cards) {
    if (!card.question.empty() && !card.answer.empty()) cards.push_back(std::move(card));
}

// A field of the note, cut to max_field_bytes.
std::u16string field_text(std::string_view field, Problems& problems) {
    if (field.size() > max_field_bytes) {
        field = field.substr(0, max_field_bytes);
        problems.long_field = true;
    }
    return from_utf8(field);
}

void add_note(std::string_view fields, const char16_t* file, std::vector<CardPair>& cards, Problems& problems) {
    const size_t first_end = fields.find(field_separator);
    const std::u16string first = field_text(fields.substr(0, first_end), problems);
    const std::vector<std::pair<std::u16string, std::u16string>> clozes = cloze_cards(first);
    if (!clozes.empty()) {
        for (const auto& [question, answer] : clozes)
            add_card({fold_lines(html_field(question).text, true), fold_lines(html_field(answer).text, false)}, cards);
        return;
    }
    if (first_end == std::string_view::npos) return;
    const std::string_view rest = fields.substr(first_end + 1);
    const std::u16string second = field_text(rest.substr(0, rest.find(field_separator)), problems);
    add_card({question_text(html_field(first), file, problems), fold_lines(html_field(second).text, false)}, cards);
}

int count_progress(void* calls) { return ++*static_cast<int*>(calls) > max_progress_calls; }

// Reads the notes of a collection database held in `db_bytes` (which the
// database uses in place, read-only). False when it is no collection.
bool read_notes(std::string& db_bytes, const char16_t* file, std::vector<CardPair>& cards) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    // The collection comes from outside: no triggers, views or functions of
    // its schema run, and damaged pages are found rather than trusted.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, static_cast<int>(max_collection_bytes / 4));
    int calls = 0;
    sqlite3_progress_handler(db, progress_steps, count_progress, &calls);
    bool ok = sqlite3_deserialize(db, "main", reinterpret_cast<unsigned char*>(db_bytes.data()),
                                  static_cast<sqlite3_int64>(db_bytes.size()),
                                  static_cast<sqlite3_int64>(db_bytes.size()), SQLITE_DESERIALIZE_READONLY) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, "PRAGMA cell_size_check=ON", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* notes = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "SELECT flds FROM notes ORDER BY id", -1, &notes, nullptr) == SQLITE_OK;
    Problems problems;
    int step = SQLITE_DONE;
    while (ok && static_cast<int>(cards.size()) <= max_text_pairs && (step = sqlite3_step(notes)) == SQLITE_ROW) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(notes, 0));
        const auto size = static_cast<size_t>(sqlite3_column_bytes(notes, 0));
        if (text) add_note(std::string_view(text, size), file, cards, problems);
    }
    if (ok && step != SQLITE_ROW && step != SQLITE_DONE) {
        // A collection damaged part-way gives the cards read before the damage.
        report_file(file, cards.empty() ? "its collection is damaged" : "its collection is damaged, the cards before the damage used");
        ok = !cards.empty();
    }
    sqlite3_finalize(notes);
    sqlite3_close(db);
    if (problems.long_field) report_file(file, "a field longer than 1 MB was cut");
    if (problems.outside_name) report_file(file, "a picture or sound named with a folder was left out");
    return ok;
}

int read_package(const PackageZip& package, const char16_t* file, QuestionSet& set) {
    for (const Collection& c : collections) {
        if (!package.has(c.entry)) continue;
        std::string stored, db;
        EntryRead read = package.read(c.entry, max_collection_bytes, stored);
        if (read == EntryRead::ok && c.zstd) read = expand_zstd(stored, max_collection_bytes, db);
        else db.swap(stored);
        if (read == EntryRead::too_large) {
            report_file(file, "its collection expands past 256 MB, not used");
            return 0;
        }
        std::vector<CardPair> cards;
        if (read != EntryRead::ok || !read_notes(db, file, cards)) {
            report_file(file, "its collection cannot be read, not used");
            return 0;
        }
        return store_cards(cards, file, set);
    }
    report_file(file, "holds no collection, not used");
    return 0;
}

}  // namespace

int read_package_set(const char16_t* path, const char16_t* file, QuestionSet& set) {
    PackageZip package;
    if (!package.open_file(path)) {
        report_file(file, "is no readable package, not used");
        return 0;
    }
    return read_package(package, file, set);
}

int parse_package_set(const unsigned char* bytes, size_t size, const char16_t* file, QuestionSet& set) {
    PackageZip package;
    if (!package.open_bytes(bytes, size)) {
        report_file(file, "is no readable package, not used");
        return 0;
    }
    return read_package(package, file, set);
}

}  // namespace question_bank
