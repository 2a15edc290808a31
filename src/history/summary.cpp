// The history page's figures: answers a day, the day streaks, the sets by
// their share of right answers, and the time spent in games.
#include "history/summary.h"

#include <algorithm>

namespace history {

namespace {

class Query {
public:
    Query(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) == SQLITE_OK; }
    ~Query() { sqlite3_finalize(statement_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    void bind(int index, long long value) {
        ok_ = ok_ && sqlite3_bind_int64(statement_, index, value) == SQLITE_OK;
    }
    // The next row; false at the end or on an error (then ok() is false).
    bool next() {
        if (!ok_) return false;
        const int rc = sqlite3_step(statement_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) ok_ = false;
        return rc == SQLITE_ROW;
    }
    long long number(int column) const { return sqlite3_column_int64(statement_, column); }
    const char* text(int column) const {
        const unsigned char* t = sqlite3_column_text(statement_, column);
        return t ? reinterpret_cast<const char*>(t) : "";
    }
    bool ok() const { return ok_; }

private:
    sqlite3_stmt* statement_ = nullptr;
    bool ok_ = false;
};

bool read_days(sqlite3* db, int first_day, Summary* out) {
    Query q(db,
            "SELECT day, SUM(outcome = 'right'), SUM(outcome <> 'right') FROM answers"
            " WHERE day >= ?1 AND day < ?1 + ?2 GROUP BY day");
    q.bind(1, first_day);
    q.bind(2, chart_days);
    while (q.next()) {
        const int i = static_cast<int>(q.number(0) - first_day);
        out->right_by_day[i] = static_cast<int>(q.number(1));
        out->wrong_by_day[i] = static_cast<int>(q.number(2));
    }
    return q.ok();
}

// The current streak counts back from today, or from yesterday while today
// has no game yet: a streak stays alive until a whole day passes without play.
bool read_streaks(sqlite3* db, int today, Summary* out) {
    Query q(db, "SELECT DISTINCT day FROM games WHERE day <= ?1 ORDER BY day DESC");
    q.bind(1, today);
    int run = 0;
    int previous = 0;
    bool newest_run = true;
    bool alive = false;
    while (q.next()) {
        const int day = static_cast<int>(q.number(0));
        if (run == 0) alive = day >= today - 1;
        if (run > 0 && day == previous - 1) {
            ++run;
        } else {
            if (run > 0) newest_run = false;
            run = 1;
        }
        if (newest_run && alive) out->day_streak = run;
        out->best_streak = std::max(out->best_streak, run);
        previous = day;
    }
    return q.ok();
}

bool read_sets(sqlite3* db, int first_day, Summary* out) {
    // Weakest first; among equals the busier set first, then by name.
    Query q(db,
            "SELECT set_name, COUNT(*) AS n, SUM(outcome = 'right') AS r FROM answers"
            " WHERE day >= ?1 GROUP BY set_name ORDER BY CAST(r AS REAL) / n, n DESC, set_name LIMIT ?2");
    q.bind(1, first_day);
    q.bind(2, max_set_lines);
    while (q.next()) {
        SetLine& line = out->sets[out->set_count++];
        const std::u16string name = kit::from_utf8(q.text(0));
        line.name.set(name.c_str());
        line.answers = static_cast<int>(q.number(1));
        line.right = static_cast<int>(q.number(2));
    }
    return q.ok();
}

bool read_totals(sqlite3* db, Summary* out) {
    Query answers(db, "SELECT COUNT(*) FROM answers");
    if (answers.next()) out->total_answers = answers.number(0);
    Query games(db, "SELECT TOTAL(ended_at - started_at) FROM games WHERE ended_at >= started_at");
    if (games.next()) out->studied_ms = games.number(0);
    return answers.ok() && games.ok();
}

}  // namespace

bool read_summary(sqlite3* db, int today, Summary* out) {
    *out = Summary{};
    const int first_day = today - (chart_days - 1);
    const bool ok = read_days(db, first_day, out) && read_streaks(db, today, out) && read_sets(db, first_day, out) &&
                    read_totals(db, out);
    out->ready = ok;
    return ok;
}

}  // namespace history
