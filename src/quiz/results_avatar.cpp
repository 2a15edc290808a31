// The avatar rises into view at the right of the results screen and sways
// there; its pet rises beside it and sinks again as the screen closes.
#include "quiz/quiz_state.h"
#include "quiz/results_parts.h"

namespace quiz {

namespace {

constexpr int rise_start = 514;
constexpr int rise_step = 20;
constexpr int rise_steps = 4;
constexpr int settle_y[4] = {414, 404, 414, 418};  // open_progress 5..8
constexpr int rest_y = 414;
constexpr double sway_depth = 0.02;
constexpr int sway_reach = 60;
constexpr int pet_ground = 599;
constexpr double pet_rise_step = 9.7;
constexpr int pet_rise_top = 10;
constexpr int pet_sinks_below = 5;

int avatar_height(int p, int sway) {
    if (p <= rise_steps) return rise_start - rise_step * p;
    if (p <= rise_steps + 4) return settle_y[p - rise_steps - 1];
    return rest_y + static_cast<int>(sway_depth * (sway < 0 ? -sway : sway));
}

}  // namespace

void place_results_avatar() {
    quiz::ResultsScreen& r = quiz::state.results;
    if (++r.sway > sway_reach) r.sway = -sway_reach;
    if (!r.closing && r.pet_rise < pet_rise_top) ++r.pet_rise;
    if (r.closing && r.open_progress <= pet_sinks_below && r.pet_rise > 0) --r.pet_rise;
    r.avatar_y = avatar_height(r.open_progress, r.sway);
    r.pet_y = static_cast<int>(pet_ground - pet_rise_step * r.pet_rise);
}

}  // namespace quiz
