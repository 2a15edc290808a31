// Opening system/history.db. The schema carries its version in
// PRAGMA user_version; each step below brings a database one version up, so
// a history written by an older game is carried forward, never rebuilt.
#include "history/database.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "kit/text16.h"
#include "platform/platform.h"

namespace history {

namespace {

// Index i takes a database from version i to i + 1.
constexpr const char* schema_steps[] = {
    "CREATE TABLE games("
    " id INTEGER PRIMARY KEY,"
    " started_at INTEGER NOT NULL,"   // ms since 1970, UTC
    " ended_at INTEGER,"              // NULL while running, or when the run ended mid-game
    " day INTEGER NOT NULL,"          // local calendar day of the start, days since 1970-01-01
    " coins_paid INTEGER NOT NULL,"
    " coins_won INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX games_by_day ON games(day);"
    "CREATE TABLE answers("
    " id INTEGER PRIMARY KEY,"
    " game_id INTEGER REFERENCES games(id),"
    " answered_at INTEGER NOT NULL,"
    " day INTEGER NOT NULL,"
    " set_name TEXT NOT NULL,"
    " question TEXT NOT NULL,"
    " answer TEXT NOT NULL,"
    " choice TEXT NOT NULL,"
    " outcome TEXT NOT NULL CHECK (outcome IN ('right', 'wrong', 'pass', 'weak-list')),"
    " answer_ms INTEGER NOT NULL,"
    " quick INTEGER NOT NULL,"
    " review INTEGER NOT NULL,"
    " reversed INTEGER NOT NULL);"
    // The page's queries read a day range and group by set and outcome.
    "CREATE INDEX answers_by_day ON answers(day, set_name, outcome);",
};
constexpr int schema_version = static_cast<int>(sizeof schema_steps / sizeof schema_steps[0]);
constexpr int busy_wait_ms = 2000;

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// A single-value query; SQLITE_ROW's value in *out, else the error code.
int query_int(sqlite3* db, const char* sql, int* out) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) *out = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_ROW ? SQLITE_OK : rc;
}

enum class Health { sound, damaged, unusable };

// Reads the header and the schema: a file that is no database at all shows
// here. Damage deeper in the file (a cut-off tail) shows as SQLITE_CORRUPT
// when a page is first read, and the writer sets the file aside then; a
// check of every page here would cost a long history a second at each start.
Health check(sqlite3* db, std::string* problem) {
    int tables = 0;
    const int rc = query_int(db, "SELECT COUNT(*) FROM sqlite_master", &tables);
    *problem = sqlite3_errmsg(db);
    if (is_damage(rc)) return Health::damaged;
    return rc == SQLITE_OK ? Health::sound : Health::unusable;
}

// The newest "<path>.bad-N" after set_file_aside, for the learner's message.
std::string newest_aside(const std::string& path) {
    std::string found;
    for (int n = 1; n < 10000 && exists(path + ".bad-" + std::to_string(n)); ++n) found = path + ".bad-" + std::to_string(n);
    return found;
}

// The damaged file goes aside with its journal; its shared-memory index is
// rebuilt from nothing.
bool set_aside(const std::string& path) {
    const std::u16string wide = kit::from_utf8(path);
    if (!set_file_aside(wide.c_str())) return false;
    const std::string wal = path + "-wal";
    if (exists(wal)) {
        const std::u16string wide_wal = kit::from_utf8(wal);
        if (!set_file_aside(wide_wal.c_str())) ::unlink(wal.c_str());
    }
    ::unlink((path + "-shm").c_str());
    return true;
}

bool migrate(sqlite3* db, std::string* problem) {
    int version = 0;
    if (query_int(db, "PRAGMA user_version", &version) != SQLITE_OK) {
        *problem = sqlite3_errmsg(db);
        return false;
    }
    if (version > schema_version) {
        *problem = "it was written by a newer Reelwise (version " + std::to_string(version) + ")";
        return false;
    }
    for (int v = version; v < schema_version; ++v) {
        const std::string step = std::string("BEGIN IMMEDIATE;") + schema_steps[v] +
                                 "PRAGMA user_version = " + std::to_string(v + 1) + ";COMMIT;";
        if (!run_sql(db, step.c_str())) {
            *problem = sqlite3_errmsg(db);
            run_sql(db, "ROLLBACK");
            return false;
        }
    }
    return true;
}

sqlite3* open_file(const std::string& path, int flags, std::string* problem) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        *problem = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, busy_wait_ms);
    return db;
}

// WAL lets a second copy of the game read while this one writes; FULL makes
// each finished game survive a power cut.
bool set_journal(sqlite3* db, std::string* problem) {
    sqlite3_stmt* statement = nullptr;
    bool wal = false;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode = WAL", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* mode = sqlite3_column_text(statement, 0);
        wal = mode && std::string(reinterpret_cast<const char*>(mode)) == "wal";
    }
    *problem = wal ? "" : sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return wal && run_sql(db, "PRAGMA synchronous = FULL");
}

}  // namespace

bool is_damage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

bool set_damaged_aside(const std::string& path, const std::string& problem) {
    if (!set_aside(path)) {
        report(path + " is damaged (" + problem + ") and cannot be moved aside; this run keeps no history");
        return false;
    }
    report(path + " was damaged (" + problem + "); it is kept as " + newest_aside(path) + " and a new history begins");
    return true;
}

void report(const std::string& text) { std::fprintf(stderr, "reelwise: history: %s\n", text.c_str()); }

bool run_sql(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

sqlite3* open_for_writing(const std::string& path) {
    std::string problem;
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = open_file(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &problem);
        if (!db) break;
        const Health health = check(db, &problem);
        if (health == Health::damaged && attempt == 0) {
            sqlite3_close(db);
            if (!set_damaged_aside(path, problem)) return nullptr;
            continue;
        }
        if (health == Health::sound && set_journal(db, &problem) && migrate(db, &problem)) return db;
        if (health == Health::sound && problem.empty()) problem = sqlite3_errmsg(db);
        sqlite3_close(db);
        break;
    }
    report("cannot use " + path + " (" + problem + "); this run keeps no history");
    return nullptr;
}

sqlite3* open_for_reading(const std::string& path, std::string* problem) {
    problem->clear();
    if (!exists(path)) return nullptr;
    sqlite3* db = open_file(path, SQLITE_OPEN_READONLY, problem);
    if (!db) return nullptr;
    int version = 0;
    const int rc = query_int(db, "PRAGMA user_version", &version);
    if (rc != SQLITE_OK || version < 1) {
        *problem = rc != SQLITE_OK ? sqlite3_errmsg(db) : "it holds no history";
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

}  // namespace history
