// The history database file: opening it, setting a damaged one aside and
// bringing an older layout up to date.
#pragma once

#include <sqlite3.h>

#include <string>

namespace history {

constexpr const char* database_path = "system/history.db";

// Opens `path` for writing, creating it when missing: WAL journal, every
// commit flushed to the disk, the schema at its newest version. A file that
// is not a sound database is renamed to "<path>.bad-N" and a new one begun.
// nullptr, with a line on standard error, when no usable database results.
sqlite3* open_for_writing(const std::string& path);
// Opens an existing database read-only; nullptr when there is none (*problem
// empty) or it cannot be read (*problem says why).
sqlite3* open_for_reading(const std::string& path, std::string* problem);

// SQLITE_CORRUPT or SQLITE_NOTADB (extended codes included): the file is damaged.
bool is_damage(int rc);
// Renames a damaged database to "<path>.bad-N" (its journal with it) and
// says so; false, also said, when it cannot be moved.
bool set_damaged_aside(const std::string& path, const std::string& problem);

// One line on standard error: "reelwise: history: <text>".
void report(const std::string& text);

// Runs one statement without results; false on failure.
bool run_sql(sqlite3* db, const char* sql);

}  // namespace history
