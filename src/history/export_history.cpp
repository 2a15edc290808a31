// --export-history: every answer as CSV (RFC 4180: CRLF line ends, a field
// with a comma, quote or line break in quotes, its quotes doubled), UTF-8
// with a header row, oldest first.
#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "history/database.h"
#include "history/history.h"

namespace history {

namespace {

// Headings follow answers_sql's column order; "set" and "game" head set_name and game_id.
constexpr const char* header =
    "answered_at,set,question,answer,choice,outcome,answer_ms,quick,review,reversed,game\r\n";
constexpr const char* answers_sql =
    "SELECT answered_at, set_name, question, answer, choice, outcome, answer_ms, quick, review, reversed, game_id"
    " FROM answers ORDER BY answered_at, id";
// Must equal the number of columns selected. Column 0, answered_at, is written as local time
// rather than raw milliseconds.
constexpr int column_count = 11;
constexpr int time_column = 0;

// Quotes only when a comma, quote, CR or LF appears, and doubles each quote inside: a"b becomes
// "a""b".
std::string csv_field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Local time, to the second, as a spreadsheet reads it.
std::string local_time(long long at_ms) {
    // Integer division drops the milliseconds; 1500 ms gives second 1.
    const std::time_t t = static_cast<std::time_t>(at_ms / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

bool write_answers(sqlite3* db, std::FILE* out, std::string* problem) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, answers_sql, -1, &s, nullptr) != SQLITE_OK) {
        *problem = sqlite3_errmsg(db);
        return false;
    }
    int rc;
    std::string line;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        line.clear();
        for (int c = 0; c < column_count; ++c) {
            if (c > 0) line += ',';
            if (c == time_column) {
                line += local_time(sqlite3_column_int64(s, c));
                continue;
            }
            const unsigned char* text = sqlite3_column_text(s, c);
            // A NULL column, such as the nullable game_id, leaves an empty field between the
            // commas.
            if (text) line += csv_field(reinterpret_cast<const char*>(text));
        }
        line += "\r\n";
        // A failed write stops the loop with rc still SQLITE_ROW. The function then returns false
        // without setting a database message.
        if (std::fputs(line.c_str(), out) < 0) break;
    }
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) *problem = sqlite3_errmsg(db);
    sqlite3_finalize(s);
    return rc == SQLITE_DONE;
}

}  // namespace

int export_history(const std::string& csv_path) {
    std::string problem;
    sqlite3* db = open_for_reading(database_path, &problem);
    // A missing database (null with an empty problem) is no error; the export still writes a file
    // holding only the header.
    if (!db && !problem.empty()) {
        std::fprintf(stderr, "reelwise: cannot read %s: %s\n", database_path, problem.c_str());
        return 2;
    }
    std::FILE* out = std::fopen(csv_path.c_str(), "wb");
    if (!out) {
        std::fprintf(stderr, "reelwise: cannot write %s\n", csv_path.c_str());
        sqlite3_close(db);
        return 2;
    }
    bool ok = std::fputs(header, out) >= 0;
    if (ok && db) ok = write_answers(db, out, &problem);
    // fflush and ferror run whatever ok already is, so a write error held in the buffer also makes
    // the export fail.
    ok = std::fflush(out) == 0 && !std::ferror(out) && ok;
    ok = std::fclose(out) == 0 && ok;
    sqlite3_close(db);
    if (!ok) {
        // A partial CSV is removed so that a failure leaves no file behind. Every failure exits
        // with 2, and success with 0.
        std::remove(csv_path.c_str());
        std::fprintf(stderr, "reelwise: cannot write %s%s%s\n", csv_path.c_str(), problem.empty() ? "" : ": ",
                     problem.c_str());
        return 2;
    }
    return 0;
}

}  // namespace history
