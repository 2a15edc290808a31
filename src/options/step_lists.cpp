#include "options/options_screen.h"

namespace options {

namespace {

// Shared by both list kinds: the previous or next value, or the value itself
// when it is not in the list (exact comparison, also for doubles).
template <typename T, typename List>
T step(T value, int direction, const List& list) {
    const int n = static_cast<int>(list.size());
    if (direction == 0) {
        if (value == T{0} || value == list[0]) return T{0};
        for (int k = 1; k < n; ++k)
            if (list[k] == value) return list[k - 1];
        return value;
    }
    if (value == T{0}) return list[0];
    for (int k = 0; k < n; ++k) {
        if (list[k] != value) continue;
        // The last real entry is the top: the zeros after it are never reached.
        return k + 1 < n && list[k + 1] != T{0} ? list[k + 1] : value;
    }
    return value;
}

}  // namespace

int step_in_list(int value, int direction, const StepList& list) { return step(value, direction, list); }

double step_in_real_list(double value, int direction, const RealStepList& list) {
    return step(value, direction, list);
}

}  // namespace options
