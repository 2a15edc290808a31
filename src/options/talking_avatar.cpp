// The large avatar beside the speech window: a slow bob on both axes, a glide
// in from the right over its first 12 frames, and the window's anchor offsets.
#include "avatar/avatar_rig.h"
#include "avatar/avatar_state.h"
#include "options/options_state.h"
#include "slot/slot_state.h"
#include "kit/kit.h"
#include "options/exit_screen.h"
#include "core/stage_shake.h"

namespace options {

namespace {

constexpr int min_limit = 10;
constexpr int limit_spread = 100;
constexpr int glide_frames = 12;
constexpr int glide_far = 130;
constexpr double glide_step = 9.923076923076923;
constexpr double bob_share = 0.14;
constexpr int glide_back = 12;
constexpr int avatar_centre_x = 450;
constexpr int avatar_ground = 220;
constexpr int bob_y_divisor = 14;

// Slower near the turning points: 1 within 10 of the limit, 2 within 20, 3 within 30, else 4.
int bob_speed(int position, int limit) {
    const int distance = limit - (position < 0 ? -position : position);
    if (distance < 10) return 1;
    if (distance < 20) return 2;
    if (distance < 30) return 3;
    return 4;
}

void bob(int& position, int& limit, int& direction) {
    const int speed = bob_speed(position, limit);
    if (direction > 0) {
        position += speed;
        if (position >= limit) {
            direction = -1;
            limit = GetRand(limit_spread) + min_limit;
        }
    } else {
        position -= speed;
        if (position <= -limit) direction = 1;
    }
}

double glide_offset(options::State& o) {
    --o.glide;
    if (o.glide <= 0) {
        o.glide = 0;
        return 1;
    }
    if (o.glide > glide_frames) return glide_far;
    return static_cast<int>(o.glide * glide_step + 1);
}

// The pose the avatar drawing takes this frame; everything but the face and
// the origin is fixed for the talking avatar.
void pose_talking_avatar(int face, double x, int bob_y) {
    options::TalkPose& p = options::state.talk_pose;
    p = options::TalkPose{};
    p.face_frame = face;
    p.origin_x = (x + avatar_centre_x) * 2;
    p.origin_y = (bob_y / bob_y_divisor + core::stage_shake.shake_y) * 2 + avatar_ground;
}

// The talking pose becomes the avatar's for this frame and the rig draws it.
void draw_talking_avatar() {
    const options::TalkPose& t = options::state.talk_pose;
    avatar::AvatarPose& p = avatar::state.avatar_pose;
    p = avatar::AvatarPose{};
    p.face_frame = t.face_frame;
    p.body_angle = t.body_angle;
    p.hip_drop = t.hip_drop;
    p.far_arm_angle = t.far_arm_angle;
    p.near_arm_angle = t.near_arm_angle;
    p.far_leg_angle = t.far_leg_angle;
    p.near_leg_angle = t.near_leg_angle;
    p.facing = t.facing;
    p.origin_x = t.origin_x;
    p.origin_y = t.origin_y;
    p.scale = t.scale;
    draw_avatar();
}

}  // namespace

void talking_avatar(int face) {
    options::State& o = options::state;
    bob(o.bob_x, o.bob_x_limit, o.bob_x_dir);
    bob(o.bob_y, o.bob_y_limit, o.bob_y_dir);
    const double x = bob_share * o.bob_x + glide_offset(o) - glide_back;
    o.anchor_dx = static_cast<int>(x);
    o.anchor_dy = static_cast<int>(bob_share * o.bob_y);
    pose_talking_avatar(face, x, o.bob_y);
    draw_talking_avatar();
}

}  // namespace options
