// Everything the history remembers while the game runs: the notes waiting
// for the writer thread, the thread itself and the latest summary. Only
// src/history touches it; the game thread and the writer share it under
// `lock`.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "history/history.h"

namespace history {

enum class RecordKind { game_start, game_end, answer };

struct Record {
    RecordKind kind = RecordKind::answer;
    long long at_ms = 0;   // wall clock, ms since 1970 (UTC)
    int day = 0;           // the learner's local calendar day, days since 1970-01-01
    int coins = 0;         // paid at a start, won at an end
    AnswerNote note;
};

// Enough for every answer of many games while the writer waits for a lock.
constexpr int queue_slots = 64;

struct State {
    std::mutex lock;
    std::condition_variable wake;    // notes arrived, or stop
    std::condition_variable idle;    // the writer has nothing left in hand
    std::thread writer;
    Record queue[queue_slots];
    int head = 0;                    // oldest waiting note
    int count = 0;
    bool stopping = false;
    bool busy = false;               // the writer holds notes it has taken
    int dropped = 0;                 // notes that found the queue full
    Summary summary;
    long long clock_base_ms = -1;    // an injected wall clock (headless runs), else -1
};

extern State state;

// The wall clock in ms since 1970: the real one, or in a headless run with
// REELWISE_WALL_CLOCK=<seconds since 1970> that moment plus the run's
// virtual clock, so tests can play on chosen days.
long long wall_clock_ms();
// The local calendar day of a moment, as days since 1970-01-01.
int local_day(long long at_ms);
// Reads REELWISE_WALL_CLOCK when the run is headless.
void read_injected_clock();

}  // namespace history
