// The comic gag after a run of wrong answers: the avatar hops in at the
// left, bends over and breaks wind, and the blast throws it off the stage.
// Input waits until it is over.
#include <iterator>

#include "core/assets.h"
#include "core/screen.h"
#include "core/frame_input.h"
#include "slot/slot_state.h"
#include "kit/kit.h"
#include "slot/reward_events.h"

namespace slot {

namespace {

constexpr int last_frame = 40;
constexpr int delay_frames = 7;    // the gag starts once the delay has passed this
constexpr int sound_at = 14;
constexpr int blow_at = 20;
constexpr int blow_x = 180;        // where the blow comes from (the avatar is knocked from there)
constexpr double stage_x = 180;
constexpr double ground = 222;     // origin_y = 2 x (222 - height)

enum class Pose { a, b, c, d };

// By frame b, two frames a row: height, pose and base angle.
struct Step {
    int height;
    Pose pose;
    double base;
};
constexpr Step steps[last_frame / 2] = {
    {-100, Pose::a, -0.6}, {-50, Pose::a, -0.5}, {-10, Pose::a, -0.4}, {20, Pose::a, -0.3},
    {30, Pose::a, -0.2},   {20, Pose::a, -0.1},  {0, Pose::a, -0.05},   {0, Pose::b, 0.0},
    {-6, Pose::b, 0.0},    {-7, Pose::b, 0.0},   {-6, Pose::b, 0.0},    {-4, Pose::b, 0.0},
    {0, Pose::c, 0.05},    {-4, Pose::c, 0.1},   {-8, Pose::c, 0.2},    {-16, Pose::c, 0.3},
    {-32, Pose::c, 0.4},   {-64, Pose::c, 0.5},  {-128, Pose::c, 0.6},  {-256, Pose::d, 0.7},
};

// The puffs: frame f of onarax7.png for b in [first, first + 4), growing by k.
struct Puff {
    int first;
    double k;
};
constexpr Puff puffs[] = {
    {10, 0.1}, {14, 0.1}, {18, 0.11}, {22, 0.13}, {26, 0.15}, {30, 0.17}, {34, 0.19},
};
constexpr int puff_frames = 4;
constexpr int puff_centre_x = 50;
constexpr int puff_centre_y = 70;
constexpr double puff_spin = 1.3;

void pose_avatar(int b) {
    slot::EventPose& p = slot::state.event_pose;
    const Step& s = steps[(b - 1) / 2];
    p.origin_x = stage_x;
    p.facing = -1;
    p.hip_drop = 48;
    p.face_frame = 0;
    p.scale = 1;
    p.origin_y = 2 * (ground - s.height);
    switch (s.pose) {
    case Pose::a:
        p.origin_x = 165;
        p.body_angle = s.base;
        p.near_leg_angle = -0.7;
        p.far_leg_angle = 0.7;
        p.far_arm_angle = 0.9;
        p.near_arm_angle = 0.7;
        p.face_frame = 3;
        break;
    case Pose::b:
        p.body_angle = s.base - 0.2;
        p.far_leg_angle = 0.25;
        p.far_arm_angle = 0.3;
        p.near_arm_angle = 0.2;
        p.near_leg_angle = 0.15;
        p.face_frame = 2;
        break;
    case Pose::c:
        p.origin_x = 195;
        p.body_angle = s.base + 0.4;
        p.near_leg_angle = 0.35;
        p.far_leg_angle = 0.5;
        p.far_arm_angle = 0.9;
        p.near_arm_angle = 0.7;
        p.face_frame = 4;
        break;
    case Pose::d:
        p.body_angle = s.base;  // the limbs stay as the last pose left them
        break;
    }
    draw_event_figure(1);
}

void draw_puff(int b) {
    for (int f = 0; f < static_cast<int>(std::size(puffs)); ++f) {
        const Puff& p = puffs[f];
        if (b < p.first || b >= p.first + puff_frames) continue;
        const int half = b / 2;
        DrawRotaGraph2(16 * b - 50, 660 - 10 * b + core::screen.y_offset, puff_centre_x, puff_centre_y,
                       half * half * p.k + 1, puff_spin * b, core::assets.onarax7[f], TRUE);
    }
}

}  // namespace

void miss_gag(int fire) {
    slot::State& m = slot::state;
    m.gag_blow = 0;
    if (fire) {
        m.gag_active = 1;
    } else if (m.gag_frame >= last_frame) {
        m.gag_active = 0;
        m.gag_delay = 0;
        m.gag_frame = 0;
        m.gag_running = 0;
    }
    if (!m.gag_active) return;

    int& b = m.gag_frame;
    if (b < last_frame) core::block_input();
    if (m.gag_delay <= delay_frames) ++m.gag_delay;
    if (m.gag_delay > delay_frames && b < last_frame) ++b;
    m.gag_running = b < last_frame ? 1 : 0;
    if (b == 0) return;
    pose_avatar(b);
    if (b == sound_at) PlaySoundMem(core::assets.onara_wav, DX_PLAYTYPE_BACK, TRUE);
    if (b == blow_at) {
        core::set_shot_x(blow_x);
        m.gag_blow = 1;
    }
    draw_puff(b);
}

}  // namespace slot
