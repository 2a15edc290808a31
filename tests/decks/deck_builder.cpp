/*
 * Builds flashcard package bytes for tests. collection_bytes writes a SQLite collection of the
 * given notes into a scratch file, in the schema 11 or the schema 18 layout, and returns its
 * bytes. zstd compresses a buffer, and zip_bytes packs named entries into a zip, also read back
 * from a scratch file. package_bytes joins them. The legacy layout holds the schema 11 collection,
 * each medium under its index and a JSON media list. The latest layout holds a placeholder
 * collection beside the compressed schema 18 one, compresses every medium and writes the media
 * list as protocol-buffer fields made by put_varint and put_bytes_field. A failed open, SQL run or
 * zip step throws std::runtime_error.
 */
#include "deck_builder.h"

#include <sqlite3.h>
#include <unistd.h>
#include <zip.h>
#include <zstd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace deck_test {

namespace {

// A scratch file name, removed again when it goes.
struct ScratchFile {
    std::string path;
    // mkstemp makes a unique name from the XXXXXX pattern. The file is closed and unlinked at
    // once, so SQLite or libzip can create it under that name.
    ScratchFile() {
        char pattern[] = "/tmp/deck-XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd < 0) throw std::runtime_error("no scratch file");
        ::close(fd);
        ::unlink(pattern);
        path = pattern;
    }
    ~ScratchFile() { ::unlink(path.c_str()); }
    // Reads the whole file in binary mode, so zip and database bytes come back unchanged.
    std::string bytes() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// Runs one or more statements. SQLite's message, or "?" when it gave none, goes into the exception
// after SQLite's buffer is freed.
void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error("sqlite: " + message);
    }
}

// The tables both schema versions share.
constexpr const char* common_schema = R"(
CREATE TABLE col (id integer primary key, crt integer not null, mod integer not null, scm integer not null,
  ver integer not null, dty integer not null, usn integer not null, ls integer not null, conf text not null,
  models text not null, decks text not null, dconf text not null, tags text not null);
CREATE TABLE notes (id integer primary key, guid text not null, mid integer not null, mod integer not null,
  usn integer not null, tags text not null, flds text not null, sfld integer not null, csum integer not null,
  flags integer not null, data text not null);
CREATE TABLE cards (id integer primary key, nid integer not null, did integer not null, ord integer not null,
  mod integer not null, usn integer not null, type integer not null, queue integer not null, due integer not null,
  ivl integer not null, factor integer not null, reps integer not null, lapses integer not null,
  left integer not null, odue integer not null, odid integer not null, flags integer not null, data text not null);
CREATE TABLE revlog (id integer primary key, cid integer not null, usn integer not null, ease integer not null,
  ivl integer not null, lastIvl integer not null, factor integer not null, time integer not null,
  type integer not null);
CREATE TABLE graves (usn integer not null, oid integer not null, type integer not null);
CREATE INDEX ix_notes_usn on notes (usn);
CREATE INDEX ix_cards_usn on cards (usn);
CREATE INDEX ix_revlog_usn on revlog (usn);
CREATE INDEX ix_cards_nid on cards (nid);
CREATE INDEX ix_cards_sched on cards (did, queue, due);
CREATE INDEX ix_revlog_cid on revlog (cid);
CREATE INDEX ix_notes_csum on notes (csum);
)";

// What schema 18 adds: note types, fields, templates and decks in tables of
// their own instead of JSON in col.
constexpr const char* latest_schema = R"(
CREATE TABLE deck_config (id integer primary key not null, name text not null, mtime_secs integer not null,
  usn integer not null, config blob not null);
CREATE TABLE config (KEY text not null primary key, usn integer not null, mtime_secs integer not null,
  val blob not null) without rowid;
CREATE TABLE fields (ntid integer not null, ord integer not null, name text not null collate nocase,
  config blob not null, primary key (ntid, ord)) without rowid;
CREATE TABLE templates (ntid integer not null, ord integer not null, name text not null collate nocase,
  mtime_secs integer not null, usn integer not null, config blob not null, primary key (ntid, ord)) without rowid;
CREATE TABLE notetypes (id integer not null primary key, name text not null collate nocase,
  mtime_secs integer not null, usn integer not null, config blob not null);
CREATE TABLE decks (id integer primary key not null, name text not null collate nocase,
  mtime_secs integer not null, usn integer not null, common blob not null, kind blob not null);
CREATE TABLE tags (tag text not null primary key collate nocase, usn integer not null,
  collapsed boolean not null, config blob null) without rowid;
INSERT INTO notetypes VALUES (1700000000000, 'Basic', 1700000000, 0, x'');
INSERT INTO fields VALUES (1700000000000, 0, 'Front', x''), (1700000000000, 1, 'Back', x'');
INSERT INTO templates VALUES (1700000000000, 0, 'Card 1', 1700000000, 0, x'');
INSERT INTO decks VALUES (1, 'Default', 0, 0, x'', x'0a00');
)";

// Schema 11 keeps note types and decks as JSON in col: one "Basic" type with Front and Back fields
// and one card template. Its id is the same value the notes' mid column uses.
constexpr const char* legacy_models =
    R"({"1700000000000": {"id": 1700000000000, "name": "Basic", "type": 0, "flds": [{"name": "Front", "ord": 0},)"
    R"( {"name": "Back", "ord": 1}], "tmpls": [{"name": "Card 1", "ord": 0, "qfmt": "{{Front}}",)"
    R"( "afmt": "{{FrontSide}}<hr id=answer>{{Back}}"}]}})";
constexpr const char* legacy_decks = R"({"1": {"id": 1, "name": "Default"}})";

// Writes a protocol-buffer varint: 7 bits at a time, low bits first, with the high bit set while
// more bytes follow. For example, 300 gives 0xAC then 0x02.
void put_varint(std::string& out, uint64_t v) {
    while (v >= 0x80) {
        out += static_cast<char>((v & 0x7F) | 0x80);
        v >>= 7;
    }
    out += static_cast<char>(v);
}

// Writes a length-delimited field: the key (number << 3 | 2, so 0x0A for field 1 and 0x1A for
// field 3), then the length as a varint, then the bytes.
void put_bytes_field(std::string& out, int number, const std::string& bytes) {
    put_varint(out, static_cast<uint64_t>(number) << 3 | 2);
    put_varint(out, bytes.size());
    out += bytes;
}

}  // namespace

std::string collection_bytes(const std::vector<std::vector<std::string>>& notes, Layout layout) {
    ScratchFile file;
    sqlite3* db = nullptr;
    if (sqlite3_open(file.path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("sqlite open");
    exec(db, common_schema);
    const bool latest = layout == Layout::latest;
    if (latest) exec(db, latest_schema);
    sqlite3_stmt* col = nullptr;
    // col's ver column holds the schema version, 18 or 11. The latest layout leaves col's models
    // and decks empty because its own tables hold them.
    sqlite3_prepare_v2(db, "INSERT INTO col VALUES (1, 1700000000, 1700000000000, 1700000000000, ?, 0, 0, 0, '{}', ?, ?, '{}', '{}')",
                       -1, &col, nullptr);
    sqlite3_bind_int(col, 1, latest ? 18 : 11);
    sqlite3_bind_text(col, 2, latest ? "" : legacy_models, -1, SQLITE_STATIC);
    sqlite3_bind_text(col, 3, latest ? "" : legacy_decks, -1, SQLITE_STATIC);
    sqlite3_step(col);
    sqlite3_finalize(col);
    // All notes and cards go into one transaction.
    exec(db, "BEGIN");
    sqlite3_stmt* note = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO notes VALUES (?, ?, 1700000000000, 1700000000, -1, '', ?, ?, 0, 0, '')", -1,
                       &note, nullptr);
    sqlite3_stmt* card = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO cards VALUES (?, ?, 1, 0, 1700000000, -1, 0, 0, ?, 0, 0, 0, 0, 0, 0, 0, 0, '')",
                       -1, &card, nullptr);
    // Note ids count up from 1700000000001. Each card takes its note's id as both id and nid, and
    // due = id - 1700000000000, so the cards are due 1, 2, 3 and so on.
    int64_t id = 1700000000001;
    for (const std::vector<std::string>& fields : notes) {
        std::string joined;
        // Fields are joined with 0x1f: {"a", "b"} becomes "a\x1fb". A note with no fields gets an
        // empty string.
        for (size_t i = 0; i < fields.size(); ++i) joined += (i ? "\x1f" : "") + fields[i];
        const std::string guid = "g" + std::to_string(id);
        sqlite3_bind_int64(note, 1, id);
        sqlite3_bind_text(note, 2, guid.c_str(), -1, SQLITE_TRANSIENT);
        // guid and joined are locals of this pass, so SQLite copies them (SQLITE_TRANSIENT). The
        // explicit length keeps every byte of the joined fields.
        sqlite3_bind_text(note, 3, joined.c_str(), static_cast<int>(joined.size()), SQLITE_TRANSIENT);
        // The sort field is the first field, or empty for a note with no fields.
        sqlite3_bind_text(note, 4, fields.empty() ? "" : fields[0].c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(note);
        // Resetting lets the same statement insert the next row, whose values are bound again at
        // the top of the loop.
        sqlite3_reset(note);
        sqlite3_bind_int64(card, 1, id);
        sqlite3_bind_int64(card, 2, id);
        sqlite3_bind_int64(card, 3, id - 1700000000000);
        sqlite3_step(card);
        sqlite3_reset(card);
        ++id;
    }
    sqlite3_finalize(note);
    sqlite3_finalize(card);
    exec(db, "COMMIT");
    // The database is closed before its file is read, so the bytes returned are complete.
    sqlite3_close(db);
    return file.bytes();
}

std::string zstd(const std::string& bytes) {
    // ZSTD_compressBound gives the largest possible output size. After compressing at level 3, the
    // buffer is cut to the size actually written.
    std::string out(ZSTD_compressBound(bytes.size()), '\0');
    const size_t size = ZSTD_compress(out.data(), out.size(), bytes.data(), bytes.size(), 3);
    out.resize(size);
    return out;
}

std::string zip_bytes(const std::vector<std::pair<std::string, std::string>>& entries) {
    ScratchFile file;
    int error = 0;
    zip_t* archive = zip_open(file.path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("zip open");
    for (const auto& [name, bytes] : entries) {
        // With freep 0, libzip does not free the buffer. The buffer belongs to `entries`, which
        // outlives zip_close, where the archive is written from it.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("zip add");
    }
    if (zip_close(archive) != 0) throw std::runtime_error("zip close");
    return file.bytes();
}

std::string package_bytes(const Package& package) {
    std::vector<std::pair<std::string, std::string>> entries;
    // Legacy layout: the schema 11 collection uncompressed, each medium as an entry named by its
    // index, and a JSON list mapping the index to the name.
    if (package.layout == Layout::legacy) {
        entries.emplace_back("collection.anki2", collection_bytes(package.notes, Layout::legacy));
        std::string list = "{";
        for (size_t i = 0; i < package.media.size(); ++i) {
            // For two media this gives {"0": "a.wav", "1": "b.wav"}.
            list += (i ? ", \"" : "\"") + std::to_string(i) + "\": \"" + package.media[i].name + "\"";
            entries.emplace_back(std::to_string(i), package.media[i].bytes);
        }
        entries.emplace_back("media", list + "}");
        return zip_bytes(entries);
    }
    // Older apps importing this see only a note asking for a newer version.
    entries.emplace_back("collection.anki2",
                         collection_bytes({{"Please update to the latest Anki version, then import the .colpkg/.apkg file again.", ""}},
                                          Layout::legacy));
    // The real notes go in the schema 18 collection, compressed with zstd.
    entries.emplace_back("collection.anki21b", zstd(collection_bytes(package.notes, Layout::latest)));
    std::string list;
    for (size_t i = 0; i < package.media.size(); ++i) {
        // Each medium's record: field 1 the name, field 2 (key 0x10, a varint) the uncompressed
        // size, and field 3, 20 filler bytes. Each record is then nested as a field 1 entry of the
        // list.
        std::string entry;
        put_bytes_field(entry, 1, package.media[i].name);
        put_varint(entry, 2 << 3);
        put_varint(entry, package.media[i].bytes.size());
        put_bytes_field(entry, 3, std::string(20, '\x5a'));
        put_bytes_field(list, 1, entry);
        // In this layout every medium's entry is compressed, and so is the list.
        entries.emplace_back(std::to_string(i), zstd(package.media[i].bytes));
    }
    entries.emplace_back("media", zstd(list));
    // A fixed two-byte "meta" entry completes the latest layout.
    entries.emplace_back("meta", std::string("\x08\x03", 2));
    return zip_bytes(entries);
}

}  // namespace deck_test
