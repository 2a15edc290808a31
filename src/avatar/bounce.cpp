/*
 * Steps a bouncing body's sine arc one frame and runs the landing sound and shake through gate and
 * shake counters each caller keeps; landing reads the height follow_arc last wrote.
 */
#include "avatar/bounce.h"

#include <cmath>
#include <numbers>

#include "core/assets.h"
#include "core/stage_shake.h"
#include "kit/kit.h"

namespace avatar {

namespace {

constexpr double frames_per_cycle = 60;
constexpr double top_of_arc = 15;  // a quarter of the cycle
constexpr int shake_end = 4;

}  // namespace

void follow_arc(avatar::BouncingBody& b, double k) {
    const double period = b.amplitude * k;
    // Example: amplitude 2 and k 1 give period 2, so on the first arc any t from 1 to 30 jumps to
    // 30, and height is sin(2π·30/120) = 1, the top.
    if (b.bounces == 0 && b.t > 0 && b.t <= top_of_arc * period)
        b.t = static_cast<int>(std::trunc(top_of_arc * period));
    b.height = std::sin(2 * std::numbers::pi * b.t / (frames_per_cycle * period));
}

bool landing(const avatar::BouncingBody& b) { return b.height < 0 && b.bounces <= b.max_bounces; }

void landing_sound_and_shake(int& gate, int& shake, bool restart) {
    if (gate == sound_requested) {
        PlaySoundMem(core::assets.coinins_wav, DX_PLAYTYPE_BACK, TRUE);
        gate = 0;
        // Without restart, a request during a running shake leaves its count going on.
        if (restart || shake == 0) shake = 1;
    }
    if (shake == 0) return;
    ++shake;
    if (shake == 2) core::shake_stage_y(1);
    if (shake == 3) core::shake_stage_y(2);
    if (shake >= shake_end) {
        core::shake_stage_y(0);
        shake = 0;
    }
}

}  // namespace avatar
