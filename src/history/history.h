// The learner's study history across runs: every answer and every game, kept
// in system/history.db (SQLite) by a writer thread so that no frame waits for
// the disk. A history that cannot be opened or written is left alone with a
// line on standard error, and the game plays on as if it had none.
#pragma once

#include <string>

#include "kit/text16.h"

namespace history {

enum class Outcome { right, wrong, pass, weak_list };

// One committed answer as the question screen saw it.
struct AnswerNote {
    FixedText<260> set_name;
    FixedText<810> question;
    FixedText<1080> answer;
    FixedText<1080> choice;     // the row chosen; empty for a pass or the weak-list button
    Outcome outcome = Outcome::wrong;
    int answer_ms = 0;
    bool quick = false;
    bool review = false;        // the question came back from the review queue
    bool reversed = false;      // the set is asked answer first
};

constexpr int chart_days = 30;
constexpr int max_set_lines = 25;

struct SetLine {
    FixedText<64> name;
    int answers = 0;
    int right = 0;
};

// What the history page shows, computed by the writer thread.
struct Summary {
    bool ready = false;              // a history is open and has been read
    int right_by_day[chart_days] = {};   // index 0: 29 days ago, 29: today
    int wrong_by_day[chart_days] = {};
    int day_streak = 0;              // days in a row with a game, up to today
    int best_streak = 0;
    long long total_answers = 0;
    long long studied_ms = 0;        // the games' time from start to end
    int set_count = 0;
    SetLine sets[max_set_lines];     // last 30 days, lowest share right first
};

// Starts the writer on system/history.db of the run folder (after any
// previous writer has finished).
void open_history();
// Writes what is still waiting and stops the writer; safe to call twice.
void close_history();
// Waits until every note given so far is written (or given up on).
void wait_for_writer();

void note_game_start(int coins_paid);
void note_game_end(int coins_won);
void note_answer(const AnswerNote& note);

// The latest summary; false while none has been read.
bool latest_summary(Summary* out);

// Writes every answer of system/history.db to `csv_path`; 0, or 2 with a
// line on standard error when the file cannot be written.
int export_history(const std::string& csv_path);

}  // namespace history
