// The writer thread. The game thread only copies a note into a fixed queue
// and wakes the writer; the writer commits what it finds in one transaction,
// so an answer is on the disk moments after it was given and a crash costs
// at most the notes still in the queue. A lock held by another copy of the
// game is waited out; any other failure turns the history off for the run.
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "history/database.h"
#include "history/history_state.h"
#include "history/summary.h"

namespace history {

State state;

namespace {

constexpr auto retry_after = std::chrono::seconds(5);
constexpr int writer_niceness = 10;  // added to the game's own
constexpr int lowest_priority = 19;

const char* outcome_name(Outcome o) {
    switch (o) {
        case Outcome::right: return "right";
        case Outcome::pass: return "pass";
        case Outcome::weak_list: return "weak-list";
        case Outcome::wrong: break;
    }
    return "wrong";
}

class Writer {
public:
    explicit Writer(sqlite3* db) : db_(db) {}
    ~Writer() { sqlite3_close(db_); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool usable() const { return db_ != nullptr; }

    // A damaged file found while reading or writing goes aside once and a
    // new history begins; false when that is not possible.
    bool start_afresh() {
        if (renewed_) return false;
        renewed_ = true;
        const std::string problem = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        game_id_ = 0;
        if (set_damaged_aside(database_path, problem)) db_ = open_for_writing(database_path);
        return db_ != nullptr;
    }

    // Commits the held notes; SQLITE_BUSY leaves them held for a later try.
    int commit(std::vector<Record>& held) {
        if (!run_sql(db_, "BEGIN IMMEDIATE")) return sqlite3_errcode(db_);
        long long game = game_id_;
        bool ended = false;
        for (const Record& r : held) {
            if (!write(r, &game)) {
                const int rc = sqlite3_errcode(db_);
                run_sql(db_, "ROLLBACK");
                return rc;
            }
            ended = ended || r.kind == RecordKind::game_end;
        }
        if (!run_sql(db_, "COMMIT")) {
            const int rc = sqlite3_errcode(db_);
            run_sql(db_, "ROLLBACK");
            return rc;
        }
        game_id_ = game;
        held.clear();
        // After each game the journal goes back into the database file,
        // which then holds the whole history on its own.
        if (ended) {
            const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            if (rc != SQLITE_OK && rc != SQLITE_BUSY && rc != SQLITE_LOCKED) return rc;
        }
        return SQLITE_OK;
    }

    // SQLITE_OK, or the error that stopped the reading.
    int publish_summary(int today) {
        Summary s;
        if (!read_summary(db_, today, &s)) return sqlite3_extended_errcode(db_);
        std::lock_guard guard(state.lock);
        state.summary = s;
        return SQLITE_OK;
    }

    std::string error() const { return sqlite3_errmsg(db_); }

private:
    bool write(const Record& r, long long* game) {
        sqlite3_stmt* s = nullptr;
        const char* sql =
            r.kind == RecordKind::game_start ? "INSERT INTO games(started_at, day, coins_paid) VALUES(?1, ?2, ?3)"
            : r.kind == RecordKind::game_end ? "UPDATE games SET ended_at = ?1, coins_won = ?3 WHERE id = ?4"
                                             : "INSERT INTO answers(answered_at, day, game_id, set_name, question, "
                                               "answer, choice, outcome, answer_ms, quick, review, reversed) "
                                               "VALUES(?1, ?2, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)";
        if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) return false;
        sqlite3_bind_int64(s, 1, r.at_ms);
        if (r.kind != RecordKind::game_end) sqlite3_bind_int(s, 2, r.day);
        if (r.kind != RecordKind::answer) sqlite3_bind_int(s, 3, r.coins);
        if (r.kind != RecordKind::game_start && *game > 0) sqlite3_bind_int64(s, 4, *game);
        if (r.kind == RecordKind::answer) {
            const AnswerNote& n = r.note;
            const std::string texts[] = {kit::to_utf8(n.set_name.c_str()), kit::to_utf8(n.question.c_str()),
                                         kit::to_utf8(n.answer.c_str()), kit::to_utf8(n.choice.c_str())};
            for (int i = 0; i < 4; ++i) sqlite3_bind_text(s, 5 + i, texts[i].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 9, outcome_name(n.outcome), -1, SQLITE_STATIC);
            sqlite3_bind_int(s, 10, n.answer_ms);
            sqlite3_bind_int(s, 11, n.quick);
            sqlite3_bind_int(s, 12, n.review);
            sqlite3_bind_int(s, 13, n.reversed);
        }
        const bool ok = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_finalize(s);
        if (ok && r.kind == RecordKind::game_start) *game = sqlite3_last_insert_rowid(db_);
        if (r.kind == RecordKind::game_end) *game = 0;
        return ok;
    }

    sqlite3* db_;
    long long game_id_ = 0;
    bool renewed_ = false;
};

// Takes every waiting note; false when the writer should stop.
bool take_notes(std::vector<Record>& held, bool retrying) {
    std::unique_lock guard(state.lock);
    // Notes held back by a lock still count as not yet written.
    state.busy = !held.empty();
    if (!state.busy) state.idle.notify_all();
    auto ready = [] { return state.count > 0 || state.stopping; };
    if (retrying)
        state.wake.wait_for(guard, retry_after, ready);
    else
        state.wake.wait(guard, ready);
    const bool stop = state.stopping && state.count == 0;
    while (state.count > 0) {
        held.push_back(state.queue[state.head]);
        state.head = (state.head + 1) % queue_slots;
        --state.count;
    }
    state.busy = true;
    return !stop;
}

void writer_main(long long opened_at) {
    // The writer yields the processor to the game's frames: reading a long
    // history at the start must not slow the title down.
    const id_t thread = static_cast<id_t>(::gettid());
    errno = 0;
    const int niceness = getpriority(PRIO_PROCESS, thread);
    if (errno == 0) setpriority(PRIO_PROCESS, thread, std::min(niceness + writer_niceness, lowest_priority));
    Writer writer(open_for_writing(database_path));
    if (writer.usable() && is_damage(writer.publish_summary(local_day(opened_at))) && writer.start_afresh())
        writer.publish_summary(local_day(opened_at));
    std::vector<Record> held;
    bool told_busy = false;
    bool keeping = writer.usable();
    bool running = true;
    while (running) {
        running = take_notes(held, !held.empty());
        if (!keeping || held.empty()) {
            held.clear();
            continue;
        }
        const bool ended =
            std::any_of(held.begin(), held.end(), [](const Record& r) { return r.kind == RecordKind::game_end; });
        const long long last_at = held.back().at_ms;
        int rc = writer.commit(held);
        if (is_damage(rc) && writer.start_afresh()) rc = writer.commit(held);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            if (!told_busy) report(std::string(database_path) + " is locked by another program; the answers wait until it is free");
            told_busy = true;
            if (!running) report(std::to_string(held.size()) + " notes could not be kept: the history stayed locked");
        } else if (rc != SQLITE_OK) {
            report("cannot write " + std::string(database_path) + " (" + writer.error() +
                   "); the rest of this run is not kept");
            keeping = false;
            held.clear();
        } else if (ended) {
            told_busy = false;
            writer.publish_summary(local_day(last_at));
        }
    }
    std::lock_guard guard(state.lock);
    state.busy = false;
    state.idle.notify_all();
}

void push(const Record& r) {
    {
        std::lock_guard guard(state.lock);
        if (!state.writer.joinable() || state.stopping) return;
        if (state.count == queue_slots) {
            ++state.dropped;
            return;
        }
        state.queue[(state.head + state.count) % queue_slots] = r;
        ++state.count;
    }
    state.wake.notify_one();
}

Record stamped(RecordKind kind) {
    Record r;
    r.kind = kind;
    r.at_ms = wall_clock_ms();
    r.day = local_day(r.at_ms);
    return r;
}

}  // namespace

void open_history() {
    close_history();
    // However the process ends in order, the writer finishes what it holds
    // first (a thread still running at exit would abort the process).
    static const bool closes_at_exit = std::atexit(close_history) == 0;
    (void)closes_at_exit;
    read_injected_clock();
    std::lock_guard guard(state.lock);
    state.head = state.count = state.dropped = 0;
    state.stopping = false;
    state.busy = true;
    state.summary = Summary{};
    state.writer = std::thread(writer_main, wall_clock_ms());
}

void close_history() {
    {
        std::lock_guard guard(state.lock);
        if (!state.writer.joinable()) return;
        state.stopping = true;
    }
    state.wake.notify_one();
    state.writer.join();
    if (state.dropped > 0) report(std::to_string(state.dropped) + " notes were lost: the writer fell behind");
    state.stopping = false;
}

void wait_for_writer() {
    std::unique_lock guard(state.lock);
    if (!state.writer.joinable()) return;
    state.idle.wait(guard, [] { return state.count == 0 && !state.busy; });
}

void note_game_start(int coins_paid) {
    Record r = stamped(RecordKind::game_start);
    r.coins = coins_paid;
    push(r);
}

void note_game_end(int coins_won) {
    Record r = stamped(RecordKind::game_end);
    r.coins = coins_won;
    push(r);
}

void note_answer(const AnswerNote& note) {
    Record r = stamped(RecordKind::answer);
    r.note = note;
    push(r);
}

bool latest_summary(Summary* out) {
    std::lock_guard guard(state.lock);
    if (!state.summary.ready) return false;
    *out = state.summary;
    return true;
}

}  // namespace history
