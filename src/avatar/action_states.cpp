// The two short actions after an answer: a cheering hop after a right one,
// a knock-back after a wrong one (or a stray click).
#include <algorithm>

#include "avatar/avatar_steps.h"
#include "core/assets.h"
#include "avatar/avatar_state.h"

namespace avatar {

namespace {

constexpr double rest_hip_drop = 48;
constexpr int sound_at_phase = 4;  // the shout, while rising

// Cheer: arms up for 14 frames, a hop 84.5 px high over 26 frames.
constexpr int cheer_top = 10;
constexpr int cheer_step = 2;
constexpr int cheer_hold = 14;
constexpr int cheer_face = 3;
constexpr int cheer_hop_frames = 26;
constexpr double cheer_step_x = 3;

// Knock-back: about 20 frames, a small hop of 19.6 px over 14 frames.
constexpr int knock_top = 10;
constexpr int knock_step = 2;
constexpr int knock_hold = 4;
constexpr int knock_face = 4;
constexpr int knock_blink_face = 1;  // as the blow lands and as it wears off
constexpr int knock_hop_frames = 14;
constexpr double knock_push_forward = 2.2;  // pushed the way it faces
constexpr double knock_push_back = 1.5;

void rest_scale() {
    avatar::AvatarPose& pose = avatar::state.avatar_pose;
    pose.hip_drop = rest_hip_drop;
    pose.scale = 1.0;
}

}  // namespace

int step_cheer() {
    avatar::State& a = avatar::state;
    avatar::AvatarPose& pose = a.avatar_pose;
    lift(cheer_top, cheer_step, cheer_hold, cheer_face);
    a.hop_count = std::min(a.hop_count + 1, cheer_hop_frames);
    if (a.anim_phase == sound_at_phase && a.anim_stage == 0) play_effect(core::assets.kougeki_wav);
    const double p = a.anim_phase;
    const double n = pose.facing;
    const double q = a.hop_count;
    rest_scale();
    pose.body_angle = 0;
    pose.far_arm_angle = pose.far_leg_angle = -0.05 * p * n;
    pose.near_arm_angle = pose.near_leg_angle = 0.05 * p * n;
    pose.head_angle = 0.004 * p - 0.01;
    pose.origin_y += (q - 13) * (q - 13) * 0.5 - 84.5;
    a.avatar_x += cheer_step_x * n;
    return lift_ended() ? 1 : 0;
}

int step_knock_back() {
    avatar::State& a = avatar::state;
    avatar::AvatarPose& pose = a.avatar_pose;
    const int stage_before = a.anim_stage;
    lift(knock_top, knock_step, knock_hold, knock_face);
    if ((stage_before == 0 && a.anim_phase == knock_top) || (a.anim_stage == 2 && a.anim_phase == knock_top - 1))
        pose.face_frame = knock_blink_face;
    a.hop_count = std::min(a.hop_count + 1, knock_hop_frames);
    if (a.anim_phase == sound_at_phase && a.anim_stage == 0) play_effect(core::assets.kougeki_wav);
    const double p = a.anim_phase;
    const double n = pose.facing;
    const double k = a.knock_dir;
    const double q = a.hop_count;
    rest_scale();
    pose.body_angle = 0.03 * p * k;
    pose.far_arm_angle = -0.06 * p * n;
    pose.near_arm_angle = 0.02 * p * n;
    pose.far_leg_angle = -0.05 * p * n;
    pose.near_leg_angle = 0.03 * p * n;
    pose.head_angle = 0.004 * p - 0.01;
    pose.origin_y += (q - 7) * (q - 7) * 0.4 - 19.6;
    a.avatar_x += (a.knock_dir == pose.facing ? knock_push_forward : knock_push_back) * k;
    return lift_ended() ? 1 : 0;
}

}  // namespace avatar
