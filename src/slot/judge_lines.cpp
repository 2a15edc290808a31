#include "core/scene_state.h"
#include "slot/reels.h"
#include "slot/slot_state.h"

namespace slot {

namespace {

constexpr int reach_points = 1;
constexpr int win_points = 10;
constexpr int line_value_base = 10;  // a row of symbol s is worth 10 - s

bool two_match(int k) { return reel_symbol(0, k) == reel_symbol(1, k); }
bool three_match(int k) { return two_match(k) && reel_symbol(1, k) == reel_symbol(2, k); }

}  // namespace

// Reach rows are counted once, on the first judging frame of scene 2 with a
// reach; a win is judged in scene 3 only after that.
void judge_lines(int mode) {
    slot::State& m = slot::state;
    const int scene = core::scene_state.scene;
    if (mode == 0) {
        m.score = 0;
        m.judge_stage = 0;
        return;
    }
    if (m.judge_stage == 0) {
        for (int k = 1; k <= slot::pay_rows; ++k) {
            if (scene == 2 && two_match(k)) {
                m.score += reach_points;
                m.judge_stage = 1;
            }
        }
        for (int k = 1; k <= slot::pay_rows; ++k)
            if ((scene == 2 && two_match(k)) || three_match(k)) m.row_lit[k - 1] = 1;
    }
    if (m.judge_stage == 1 && scene == 3) {
        for (int k = 1; k <= slot::pay_rows; ++k) {
            if (three_match(k)) {
                m.score += win_points;
                m.judge_stage = 2;
                m.line_value[k - 1] = line_value_base - reel_symbol(0, k);
            }
        }
    }
}

}  // namespace slot
