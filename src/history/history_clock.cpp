// The history's calendar: answers count on the learner's local day.
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "history/history_state.h"
#include "kit/kit.h"
#include "kit/kit_run.h"

namespace history {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
int days_from_civil(int y, int m, int d) {
    // Moves January and February to the end of the previous year, so a leap day falls last;
    // 2000-03-01 gives era 5, doy 0 and 5*146097 - 719468 = 11017.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

// The base stays -1 (the real clock) unless the run is headless and the variable is a whole
// non-negative number.
void read_injected_clock() {
    state.clock_base_ms = -1;
    if (!kit::run_options().headless) return;
    const char* text = std::getenv("REELWISE_WALL_CLOCK");
    if (!text || !*text) return;
    char* end = nullptr;
    const long long seconds = std::strtoll(text, &end, 10);
    // Subtracting the virtual clock now makes wall_clock_ms return exactly the given moment at
    // this call and advance with the run from there.
    if (*end == 0 && seconds >= 0) state.clock_base_ms = seconds * 1000 - GetNowCount();
}

long long wall_clock_ms() {
    if (state.clock_base_ms >= 0) return state.clock_base_ms + GetNowCount();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int local_day(long long at_ms) {
    const std::time_t t = static_cast<std::time_t>(at_ms / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    return days_from_civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace history
