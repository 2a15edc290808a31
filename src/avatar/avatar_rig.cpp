// The avatar's skeleton, its shadow and its dressed parts, drawn back to
// front. Every part goes through one call: the cell's pivot lands on its
// joint, turned and scaled about it, mirrored when facing left (the pivots
// lie on the cells' vertical centre lines, so mirroring keeps them on it).
#include "avatar/avatar_rig.h"

#include <cmath>

#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "core/screen.h"
#include "core/sys_settings.h"
#include "avatar/rig_cell.h"
#include "avatar/wardrobe.h"
#include "kit/kit.h"

namespace {

using avatar::AvatarJoints;
using avatar::AvatarPose;
using avatar::Point;

enum class Joint { origin, neck, far_shoulder, near_shoulder, far_hip, near_hip };
enum class Limb { none, far_arm, near_arm, far_leg, near_leg, head };

Point joint_at(const AvatarJoints& j, const AvatarPose& p, Joint at) {
    switch (at) {
    case Joint::origin: return {p.origin_x, p.origin_y};
    case Joint::neck: return j.neck;
    case Joint::far_shoulder: return j.far_shoulder;
    case Joint::near_shoulder: return j.near_shoulder;
    case Joint::far_hip: return j.far_hip;
    case Joint::near_hip: return j.near_hip;
    }
    return j.neck;
}

double limb_angle(const AvatarPose& p, Limb limb) {
    switch (limb) {
    case Limb::none: return p.body_angle;
    case Limb::far_arm: return p.body_angle + p.far_arm_angle;
    case Limb::near_arm: return p.body_angle + p.near_arm_angle;
    case Limb::far_leg: return p.body_angle + p.far_leg_angle;
    case Limb::near_leg: return p.body_angle + p.near_leg_angle;
    case Limb::head: return p.body_angle + p.head_angle;
    }
    return p.body_angle;
}

// ---- Shadow ----

struct ShadowPart {
    int core::Assets::*image;
    Joint joint;
    double cx, cy;
    Limb limb;
    double drop;  // below the joint
};
constexpr ShadowPart shadow_parts[] = {
    {&core::Assets::arm2_s, Joint::far_shoulder, 20, 5, Limb::far_arm, 10},
    {&core::Assets::leg_s, Joint::far_hip, 9, 3, Limb::far_leg, 10},
    {&core::Assets::leg_s, Joint::near_hip, 9, 3, Limb::near_leg, 10},
    {&core::Assets::body_s, Joint::origin, 25, 0, Limb::none, 10},
    {&core::Assets::arm_s, Joint::near_shoulder, 10, 5, Limb::near_arm, 10},
    {&core::Assets::head_s, Joint::neck, 65, 100, Limb::head, 15},
};
constexpr double shadow_centre_x = 480;
constexpr double shadow_lean = 35;  // the shadow shifts 1 px per 35 px from the centre

// ---- Body, back to front ----

constexpr int face_part = -1;  // not a costume: the face strip, frame face_frame

struct BodyPart {
    int kind;  // costume kind, or face_part
    Joint joint;
    double cx, cy;  // a negative cy hangs the cell below its joint
    Limb limb;
};
constexpr BodyPart body_parts[] = {
    {3, Joint::far_shoulder, 10, 5, Limb::far_arm},      // arm
    {6, Joint::far_shoulder, 20, -20, Limb::far_arm},    // gun, in the far hand
    {7, Joint::origin, 37, 0, Limb::none},               // backpack
    {4, Joint::far_hip, 10, 3, Limb::far_leg},           // leg
    {5, Joint::far_hip, 10, -21, Limb::far_leg},         // shoe
    {4, Joint::near_hip, 10, 3, Limb::near_leg},
    {5, Joint::near_hip, 10, -21, Limb::near_leg},
    {1, Joint::origin, 25, 0, Limb::none},               // torso1
    {2, Joint::origin, 25, 0, Limb::none},               // torso2
    {0, Joint::neck, 65, 100, Limb::head},               // hair and head
    {face_part, Joint::neck, 64, 44, Limb::head},
    {9, Joint::neck, 70, 110, Limb::head},               // hat
    {8, Joint::neck, 60, 35, Limb::head},                // glasses
    {3, Joint::near_shoulder, 10, 5, Limb::near_arm},    // arm
};

constexpr core::VariantStrip core::Assets::*costume_strips[] = {
    &core::Assets::hair, &core::Assets::torso1, &core::Assets::torso2, &core::Assets::arm,
    &core::Assets::leg,  &core::Assets::shoes,  &core::Assets::gun,    &core::Assets::backpack,
    &core::Assets::glasses, &core::Assets::hat,
};

int part_handle(const AvatarPose& p, int kind) {
    const core::Assets& a = core::assets;
    if (kind != face_part) return worn_cell(a.*costume_strips[kind], kind);
    const int f = p.face_frame;
    return f >= 0 && f < static_cast<int>(a.face.size()) ? a.face[f] : -1;
}

// The stage area the backdrop colour covers, without y_offset.
constexpr int backdrop_h = 540;

}  // namespace

void compute_avatar_joints() {
    const AvatarPose& p = avatar::state.avatar_pose;
    AvatarJoints& j = avatar::state.avatar_joints;
    const double c = std::cos(p.body_angle) * p.scale;
    const double s = std::sin(p.body_angle) * p.scale;
    const double f = p.facing;
    auto place = [&](double dx, double dy) {
        return Point{p.origin_x + c * dx - s * dy, p.origin_y + s * dx + c * dy};
    };
    j.neck = place(0, 0);
    j.far_shoulder = place(9 * f, 10);
    j.near_shoulder = place(-4 * f, 10);
    j.far_hip = place(10 * f, p.hip_drop);
    j.near_hip = place(2 * f, p.hip_drop);
}

void draw_avatar_shadow() {
    const AvatarPose& p = avatar::state.avatar_pose;
    const AvatarJoints& j = avatar::state.avatar_joints;
    const double sx = (shadow_centre_x - p.origin_x) / shadow_lean;
    for (const ShadowPart& part : shadow_parts) {
        const Point at = joint_at(j, p, part.joint);
        draw_rig_cell(at.x + sx, at.y + part.drop, part.cx, part.cy, p.scale, limb_angle(p, part.limb),
                  core::assets.*part.image, p.facing);
    }
}

void draw_avatar_body() {
    if (core::settings.backdrop_on) DrawBox(0, 0, core::screen.screen_w, backdrop_h, core::assets.backdrop_colour, TRUE);
    const AvatarPose& p = avatar::state.avatar_pose;
    const AvatarJoints& j = avatar::state.avatar_joints;
    for (const BodyPart& part : body_parts) {
        const Point at = joint_at(j, p, part.joint);
        draw_rig_cell(at.x, at.y, part.cx, part.cy, p.scale, limb_angle(p, part.limb), part_handle(p, part.kind),
                  p.facing);
    }
}

void draw_avatar() {
    compute_avatar_joints();
    draw_avatar_shadow();
    draw_avatar_body();
}
