// The three shots of a quick right answer: the plain shot (3), the jump shot
// (30) and the somersault shot (31). The gun fires on the frame the reel's
// slide-back hits (hit_moment); the recoil then plays from that frame on.
#include <algorithm>
#include <iterator>

#include "avatar/avatar.h"
#include "avatar/avatar_steps.h"
#include "avatar/celebration.h"
#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "core/scene_state.h"
#include "kit/kit.h"

namespace avatar {

namespace {

using avatar::action::jump_shot;
using avatar::action::shot;
using avatar::action::somersault_shot;

constexpr double rest_hip_drop = 48;
constexpr int shot_top = 8;
constexpr int shot_step = 2;
constexpr int shot_hold = 17;
constexpr int shot_face = 3;
constexpr int hop_frames = 26;
constexpr int sound_at_phase = 4;
// In the second question with the big reels, an avatar right of x 300
// turns left to shoot at the first reel.
constexpr double turn_left_beyond = 300;

// The plain shot's recoil by shot_count r (from 2 on the firing frame): the
// arms kick up, the body leans back and slides back, and drops a little.
struct Recoil {
    double arm;      // subtracted from both arm angles
    double body;     // times the facing
    double step_x;   // times the facing
    double extra_y;
};
constexpr Recoil plain_recoil[] = {
    /*  0 */ {0, 0, 3, 0},  // before the shot: steps forward while rising
    /*  1 */ {0, 0, 3, 0},
    /*  2 */ {0.3, 0, 3, 0},
    /*  3 */ {0.35, 0, 0, 0},
    /*  4 */ {0.4, -0.05, -0.5, 0},
    /*  5 */ {0.32, -0.1, -1, 0},
    /*  6 */ {0.24, -0.15, -1.5, 7},
    /*  7 */ {0.2, -0.2, -2, 11},
    /*  8 */ {0.08, -0.25, -3, 12},
    /*  9 */ {0, -0.4, -12, 11},
    /* 10 */ {0, -0.35, -9, 10},
    /* 11 */ {0, -0.31, -6, 9},
    /* 12 */ {0, -0.28, -4, 8},
    /* 13 */ {0, -0.25, -3, 7},
    /* 14 */ {0, -0.22, -2, 6},
    /* 15 */ {0, -0.19, -2, 5},
    /* 16 */ {0, -0.17, -2, 4},
    /* 17 */ {0, -0.15, -1, 3},
    /* 18 */ {0, -0.13, -1, 2},
    /* 19 */ {0, -0.1, -1, 1},
    /* 20 */ {0, -0.08, -1, 0},
    /* 21 */ {0, -0.06, -1, 0},
    /* 22 */ {0, -0.04, 0, 0},
    /* 23 */ {0, -0.02, 0, 0},
    /* 24 */ {0, -0.01, 0, 0},
};
constexpr int forward_rows = 3;  // rows 0..2 step forward only while p < 8

// The jump and somersault shots: arm kick for r = 2..8, and the jump shot's
// backward lean for r = 4..25 (not mirrored).
constexpr double leap_arm_kick[] = {0.3, 0.35, 0.4, 0.32, 0.24, 0.16, 0.08};
constexpr int leap_arm_first = 2;
constexpr double jump_lean[] = {-0.3,  -0.5,  -0.46, -0.42, -0.39, -0.36, -0.33, -0.3, -0.275, -0.25, -0.225,
                                -0.2,  -0.18, -0.16, -0.14, -0.12, -0.1,  -0.08, -0.06, -0.04, -0.02, 0};
constexpr int jump_lean_first = 4;

template <size_t N>
double from_table(const double (&table)[N], int first, int r) {
    const int i = r - first;
    return i >= 0 && i < static_cast<int>(N) ? table[i] : 0;
}

// Bonus coins fall on the special move's sixth frame: 1 in 9 (jump) or 1 in
// 5 (somersault); then 3 coins with chance 1 in 11 (1 in 7), 2 with 2 in 11
// (2 in 7), else 1.
constexpr int coin_frame = 6;

void coin_chance(bool somersault) {
    const avatar::State& a = avatar::state;
    if (a.special_timer != coin_frame) return;
    if (GetRand(somersault ? 4 : 8) != 0) return;
    const int g = GetRand(somersault ? 6 : 10);
    const int count = g == 0 ? 3 : g <= 2 ? 2 : 1;
    spawn_coin_burst(count);
    avatar::coin_purse().add_bonus(count);
}

void plain_pose(double p, double n, int r) {
    avatar::State& a = avatar::state;
    avatar::AvatarPose& pose = a.avatar_pose;
    const Recoil row = r < static_cast<int>(std::size(plain_recoil)) ? plain_recoil[r] : Recoil{};
    pose.far_arm_angle = -0.22 * p * n - row.arm;
    pose.near_arm_angle = -0.18 * p * n - row.arm;
    pose.body_angle = row.body * n;
    if (r >= forward_rows || p < shot_top) a.avatar_x += row.step_x * n;
    pose.far_leg_angle = -0.06 * p * n;
    pose.near_leg_angle = 0.06 * p * n;
    pose.origin_y += 0.5 * p + 30 * pose.body_angle + row.extra_y;
}

// The jump (30) and the somersault (31): the avatar grows as it leaps.
void leap_pose(double p, double n, int r, bool somersault) {
    avatar::State& a = avatar::state;
    avatar::AvatarPose& pose = a.avatar_pose;
    const double kick = from_table(leap_arm_kick, leap_arm_first, r);
    const double q = a.hop_count;
    pose.far_arm_angle = -0.185 * p * n - kick;
    pose.near_arm_angle = -0.16 * p * n - kick;
    pose.far_leg_angle = -0.1 * p * n;
    pose.near_leg_angle = 0.1 * p * n;
    if (somersault) {
        pose.scale = 1 + 0.07 * p;
        pose.body_angle = a.anim_stage >= 1 ? -0.34 * a.hold_count * n : 0;
        pose.origin_y += ((q - 13) * (q - 13) * 1.35 - 228.15) * pose.scale;
    } else {
        pose.body_angle = from_table(jump_lean, jump_lean_first, r);
        pose.scale = 1 + 0.05 * p;
        pose.origin_y += ((q - 13) * (q - 13) * 1.05 - 177.45) * pose.scale;
    }
}

}  // namespace

int step_shot(const SlotCues& cues) {
    avatar::State& a = avatar::state;
    avatar::AvatarPose& pose = a.avatar_pose;
    const int kind = a.avatar_state;
    if (a.anim_stage == 0 && a.anim_phase == 0) {
        a.pet_cheer_request = 2;
        const bool aim_left = core::scene_state.scene == 1 && a.avatar_x > turn_left_beyond && cues.reel_scale > 0;
        pose.facing = aim_left ? -1 : 1;
    }
    const double n = pose.facing;
    lift(shot_top, shot_step, shot_hold, shot_face);
    if (a.hit_moment == 1) {
        a.shot_count = 1;
        a.hit_moment = 0;
        a.flash_timer = 1;
        a.recoil_angle = (kind == shot ? -0.22 : kind == jump_shot ? -0.1 : -0.07) * n;
    }
    a.hop_count = std::min(a.hop_count + 1, hop_frames);
    if (a.shot_count > 0) ++a.shot_count;
    if (a.anim_phase == sound_at_phase && a.anim_stage == 0) {
        const core::Assets& s = core::assets;
        play_effect(kind == shot ? s.gun_wav : kind == jump_shot ? s.gun2_wav : s.gun3_wav);
    }
    const double p = a.anim_phase;
    const int r = a.shot_count;
    pose.hip_drop = rest_hip_drop;
    pose.body_angle = 0;
    if (kind == shot) {
        plain_pose(p, n, r);
        draw_special_flash(cues);
    } else {
        const bool somersault = kind == somersault_shot;
        leap_pose(p, n, r, somersault);
        coin_chance(somersault);
        draw_special_flash(cues);
        const double back = somersault ? 8 : 3;
        a.avatar_x += a.flash_timer < 1 ? 5 * n : -back * n;
    }
    pose.head_angle = 0.004 * p - 0.01;
    // The shot is over: update_avatar reports it, and the slot's assist is spent.
    if (!lift_ended()) return 0;
    a.special_timer = 0;
    a.flash_timer = 0;
    return 1;
}

void reach_hit_moment() { avatar::state.hit_moment = 1; }

}  // namespace avatar
