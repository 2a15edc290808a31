// The jolt of the wind gag: the menu pad and the stage shake in steps of
// three frames, dying down, for 30 frames.
#include "quiz/hub_pieces.h"
#include "quiz/quiz_state.h"
#include "core/stage_shake.h"

namespace quiz {

namespace {

constexpr int jolt_frames = 30;
constexpr int frames_per_step = 3;

struct Shake {
    int x;
    int y;
    int flash;
};
// By counter 1..3, 4..6, ..., 19..21; still from 22 on.
constexpr Shake jolt_steps[2][7] = {
    {{6, -5, 6}, {-4, 2, -4}, {4, -3, 4}, {-2, 1, -2}, {2, -1, 2}, {0, 0, 0}, {0, 0, 0}},
    {{8, -7, 8}, {-6, 3, -6}, {6, -5, 6}, {-4, 2, -4}, {4, -3, 4}, {-2, 1, -2}, {2, -1, 2}},
};
constexpr int steps = 7;

}  // namespace

void jolt() {
    quiz::State& q = quiz::state;
    if (q.jolt_mode != 1 && q.jolt_mode != 2) return;
    const int step = (++q.jolt_counter - 1) / frames_per_step;
    const Shake s = step < steps ? jolt_steps[q.jolt_mode - 1][step] : Shake{0, 0, 0};
    core::shake_stage(s.x, s.y, s.flash);
    if (q.jolt_counter >= jolt_frames) {
        q.jolt_mode = 0;
        q.jolt_counter = 0;
    }
}

}  // namespace quiz
