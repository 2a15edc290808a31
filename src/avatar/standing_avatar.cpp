// The avatar and pet as other screens show them beside themselves: idling in
// place with the stage avatar's idle sway, blinking, on counters of their
// own. The pose records are put back afterwards, so the stage avatar keeps
// its facing and face when the screen closes.
#include <cstdlib>

#include "avatar/avatar_counters.h"
#include "avatar/avatar_rig.h"
#include "avatar/avatar_state.h"
#include "kit/kit.h"

namespace {

constexpr int idle_sway_limit = 40;
constexpr int blink_end = 19;
constexpr int blink_gap_min = 100;  // blinks come 120 to 270 frames apart
constexpr int blink_gap_range = 150;
constexpr int wag_limit = 5;

int next_blink_face(int& counter) {
    ++counter;
    const int face = blink_face(counter);
    if (counter > blink_end) counter = -blink_gap_min - GetRand(blink_gap_range);
    return face < 0 ? 0 : face;
}

}  // namespace

void pose_idle_sway(avatar::AvatarPose& pose, double phase, double x) {
    const double p = phase;
    const double n = pose.facing;
    pose.origin_x = x + 0.05 * p * n;
    pose.scale = 1.0;
    pose.hip_drop = 48;
    pose.body_angle = 0.0005 * p * n;
    pose.far_arm_angle = -0.0005 * p * n;
    pose.near_arm_angle = -0.001 * p * n;
    pose.far_leg_angle = -0.1 * n;
    pose.near_leg_angle = 0.1 * n;
    pose.head_angle = 0.001 * p * n - 0.01;
}

void draw_standing_avatar(double x, double y, int facing) {
    avatar::State& a = avatar::state;
    const avatar::AvatarPose stage_pose = a.avatar_pose;
    sway(a.stand_phase, a.stand_stage, idle_sway_limit, 1);
    avatar::AvatarPose& pose = a.avatar_pose;
    pose.facing = facing;
    pose_idle_sway(pose, a.stand_phase, x);
    pose.origin_y = y;
    pose.face_frame = next_blink_face(a.stand_blink);
    draw_avatar();
    a.avatar_pose = stage_pose;
}

void draw_standing_pet(double x, double y, int facing) {
    avatar::State& a = avatar::state;
    const avatar::PetPose stage_pose = a.pet_pose;
    if (++a.stand_wag > wag_limit) a.stand_wag = -wag_limit;
    avatar::PetPose& q = a.pet_pose;
    q.tilt = 0;
    q.scale = 1.0;
    q.tail_angle = std::abs(a.stand_wag) * 0.15 - 0.3;
    q.near_hind_leg_angle = -0.15;
    q.far_front_leg_angle = -0.1;
    q.near_front_leg_angle = 0.1;
    q.far_hind_leg_angle = 0.15;
    draw_pet(next_blink_face(a.stand_pet_blink), facing, x, y);
    a.pet_pose = stage_pose;
}
