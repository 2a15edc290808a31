// The avatar as a reward event or the set panel poses it, drawn by the rig.
#include "avatar/avatar.h"
#include "core/avatar_rig.h"
#include "core/avatar_state.h"
#include "core/slot_state.h"

void draw_event_figure_pose(const slot::EventPose& pose, int with_pet) {
    avatar::AvatarPose& p = avatar::state.avatar_pose;
    p.origin_x = pose.origin_x;
    p.origin_y = pose.origin_y;
    p.body_angle = pose.body_angle;
    p.scale = pose.scale;
    p.facing = pose.facing;
    p.far_arm_angle = pose.far_arm_angle;
    p.near_arm_angle = pose.near_arm_angle;
    p.far_leg_angle = pose.far_leg_angle;
    p.near_leg_angle = pose.near_leg_angle;
    p.head_angle = 0;
    p.hip_drop = pose.hip_drop;
    p.face_frame = pose.face_frame;
    draw_avatar();
    if (with_pet) update_pet();
}

void draw_set_panel_figure(int x, int y, int pet_x, int pet_y) {
    constexpr int facing_left = -1;
    draw_standing_avatar(x, y, facing_left);
    draw_standing_pet(pet_x, pet_y, facing_left);
}
