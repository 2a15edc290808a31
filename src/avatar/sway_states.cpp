// The swaying states: idling in place, strolling, and walking to the corner
// to hold up a tip card.
#include <cstdlib>

#include "avatar/avatar_steps.h"
#include "avatar/avatar_counters.h"
#include "avatar/avatar_rig.h"
#include "avatar/avatar_state.h"
#include "kit/kit.h"

namespace avatar {

namespace {

constexpr double rest_hip_drop = 48;
constexpr int idle_sway = 40;
constexpr int stroll_sway = 8;
constexpr double stroll_step = 3;
// Near either edge a stroll turns back toward the middle.
constexpr double left_edge = 130;
constexpr double right_edge = 450;

// The tip corner: the avatar has arrived anywhere within it.
constexpr double corner_left = 100;
constexpr double corner_right = 108;
constexpr int walk_sway_step = 2;
constexpr double walk_step = 6;
// shot_count counts up to this once the avatar is at the corner, and the arm, leg and body angles
// grow with it.
constexpr int card_raised = 10;

// The walking pose of a stroll, without the body angle.
void walking_limbs(double p, double n) {
    // m / 2 and m / 3 are integer divisions, so at anim_phase -8 the body rises 4 px and hip_drop
    // becomes 46.
    avatar::State& a = avatar::state;
    avatar::AvatarPose& pose = a.avatar_pose;
    const int m = std::abs(a.anim_phase);
    pose.far_arm_angle = -0.02 * p * n;
    pose.near_arm_angle = 0.035 * p * n;
    pose.far_leg_angle = 0.07 * p * n;
    pose.near_leg_angle = -0.07 * p * n;
    pose.head_angle = 0.004 * p - 0.01;
    pose.origin_y -= m / 2;
    pose.hip_drop = rest_hip_drop - m / 3;
}

}  // namespace

// Never ends by itself; choose_anew in update_avatar moves the avatar on to another state.
int step_idle() {
    avatar::State& a = avatar::state;
    avatar::AvatarPose& pose = a.avatar_pose;
    sway(a.anim_phase, a.anim_stage, idle_sway, 1);
    pose_idle_sway(pose, a.anim_phase, a.avatar_x);
    return 0;
}

int step_stroll() {
    avatar::State& a = avatar::state;
    avatar::AvatarPose& pose = a.avatar_pose;
    // The facing is chosen once per stroll, since hold_count is 0 only after start_counters clears
    // it on a new state or restart code 2; GetRand(1) picks either side, and the edges overrule
    // it.
    if (a.hold_count == 0) {
        a.hold_count = 1;
        pose.facing = GetRand(1) == 0 ? -1 : 1;
        if (a.avatar_x < left_edge) pose.facing = 1;
        if (a.avatar_x > right_edge) pose.facing = -1;
    }
    sway(a.anim_phase, a.anim_stage, stroll_sway, 1);
    const double n = pose.facing;
    pose.scale = 1.0;
    pose.body_angle = 0;
    walking_limbs(a.anim_phase, n);
    a.avatar_x += stroll_step * n;
    return 0;
}

int step_tip_card() {
    avatar::State& a = avatar::state;
    avatar::AvatarPose& pose = a.avatar_pose;
    pose.scale = 1.0;
    // The facing toward the corner is chosen once; an avatar already inside the corner keeps its
    // facing.
    if (a.hold_count == 0) {
        a.hold_count = 1;
        if (a.avatar_x > corner_right) pose.facing = -1;
        if (a.avatar_x < corner_left) pose.facing = 1;
    }
    // hop_count marks arrival; a 6 px step cannot cross the 8 px wide corner without landing in
    // it.
    if (a.avatar_x >= corner_left && a.avatar_x <= corner_right) a.hop_count = 1;
    if (a.hop_count == 0) {
        sway(a.anim_phase, a.anim_stage, stroll_sway, walk_sway_step);
        walking_limbs(a.anim_phase, pose.facing);
        a.avatar_x += walk_step * pose.facing;
        return 0;
    }
    int& r = a.shot_count;
    if (r < card_raised) ++r;
    pose.facing = 1;
    a.tip_offer = 1;
    // The face is 3, then 0, then 3 again while the card rises; at 10 it is left as it is.
    if (r <= 3 || (r >= 7 && r <= 9)) pose.face_frame = 3;
    else if (r <= 6) pose.face_frame = 0;
    bool ended = false;
    // The card stays up until the menu walk is ended and the card is fully raised; then anim_phase
    // eases toward 0 by one a frame, and the state ends when it gets there.
    if (a.menu_walk_request == 0 && r >= card_raised) {
        a.tip_offer = 0;
        if (a.anim_phase > 0) --a.anim_phase;
        if (a.anim_phase < 0) ++a.anim_phase;
        ended = a.anim_phase == 0;
    } else {
        sway(a.anim_phase, a.anim_stage, idle_sway, 1);
    }
    const double p = a.anim_phase;
    pose.hip_drop = rest_hip_drop;
    pose.far_arm_angle = -0.16 * r - 0.0005 * p;
    pose.near_arm_angle = -0.11 * r - 0.001 * p;
    pose.far_leg_angle = -0.3;
    pose.near_leg_angle = 0.06 * r;
    pose.body_angle = 0.0005 * p - 0.025 * r;
    pose.head_angle = 0.001 * p - 0.01;
    // The avatar drifts 1 px left on each of the 9 raising frames.
    if (r < card_raised) a.avatar_x -= 1;
    pose.origin_x = a.avatar_x + 0.05 * p;
    if (!ended) return 0;
    // anim_phase is already 0 here; correct_cheer is cleared, as lift_ended does.
    a.shot_count = 0;
    a.hold_count = 0;
    a.hop_count = 0;
    a.anim_stage = 0;
    a.correct_cheer = 0;
    return 1;
}

}  // namespace avatar
