// The pet: a small four-legged puppet, drawn with its shadow. Cell 0 of the
// pet strips is the shadow silhouette, so worn variant 0 means no pet.
#include <cmath>

#include "core/assets.h"
#include "avatar/avatar_rig.h"
#include "avatar/avatar_state.h"
#include "core/sys_settings.h"
#include "avatar/rig_cell.h"
#include "avatar/wardrobe.h"
#include "kit/kit.h"

namespace {

using avatar::PetPose;

// Where a limb attaches, relative to the pet's origin, in unscaled and unturned cell pixels;
// Placer::at mirrors dx by the facing and leaves dy as it is.
struct Joint {
    double dx, dy;  // dx times the facing
};
constexpr Joint far_front{2, 7};
constexpr Joint near_front{1, 7};
constexpr Joint far_hind{-13, 7};
constexpr Joint near_hind{-14, 7};
constexpr Joint tail_root{-21, -4};

// The shadow shifts sideways by (480 - x) / 40: a pet at x 280 casts it 5 px right and one at x
// 600 casts it 3 px left, while the limbs drop 5 px and the body 7.
constexpr double shadow_centre_x = 480;
constexpr double shadow_lean = 40;  // 1 px per 40 px from the stage centre
constexpr double shadow_drop = 5;
constexpr double body_shadow_drop = 7;

// c and s are the cosine and sine of the tilt, already multiplied by the scale, so at() mirrors,
// scales and turns a joint offset in one step; with facing -1, tilt 0 and scale 1, far_hind lands
// at (x + 13, y + 7).
struct Placer {
    double x, y, c, s;
    int facing;
    avatar::Point at(Joint j) const {
        const double dx = j.dx * facing;
        return {x + c * dx - s * j.dy, y + s * dx + c * j.dy};
    }
};

// A leg or the tail at joint j, shifted by (sx, sy), pivot (cx, cy).
void draw_limb(const Placer& p, Joint j, double sx, double sy, double cx, double cy, double angle, int handle) {
    const avatar::Point at = p.at(j);
    // The cell is scaled by pet_pose.scale again, so it matches the Placer's spacing only while
    // the Placer was built from that same pose.
    draw_rig_cell(at.x + sx, at.y + sy, cx, cy, avatar::state.pet_pose.scale, angle, handle, p.facing);
}

// The silhouettes are cell 0 of each strip, drawn far limbs, body, tail, then near limbs, as
// draw_pet does, so the near legs lie over the body's shadow.
void draw_shadow(const Placer& p) {
    const core::Assets& a = core::assets;
    const PetPose& q = avatar::state.pet_pose;
    const double sx = (shadow_centre_x - p.x) / shadow_lean;
    const double tilt = q.tilt;
    draw_limb(p, far_front, sx, shadow_drop, 5, 0, tilt + q.far_front_leg_angle, a.pet_leg[0]);
    draw_limb(p, far_hind, sx, shadow_drop, 5, 0, tilt + q.far_hind_leg_angle, a.pet_leg[0]);
    draw_rig_cell(p.x + sx, p.y + body_shadow_drop, 35, 33, q.scale, tilt, a.pet_body[0], p.facing);
    draw_limb(p, tail_root, sx, shadow_drop, 15, 16, tilt + q.tail_angle, a.pet_tail[0]);
    draw_limb(p, near_front, sx, shadow_drop, 5, 0, tilt + q.near_front_leg_angle, a.pet_leg[0]);
    draw_limb(p, near_hind, sx, shadow_drop, 5, 0, tilt + q.near_hind_leg_angle, a.pet_leg[0]);
}

}  // namespace

void draw_pet(int face_frame, int facing, double x, double y) {
    const int kind = avatar::pet_kind;
    if (avatar::state.worn[kind] == 0) return;
    const core::Assets& a = core::assets;
    const PetPose& q = avatar::state.pet_pose;
    const double tilt = q.tilt;
    const Placer p{x, y, std::cos(tilt) * q.scale, std::sin(tilt) * q.scale, facing};
    // The shadow is drawn first so that the pet is drawn over it.
    if (!core::settings.backdrop_on) draw_shadow(p);
    const int leg = worn_cell(a.pet_leg, kind);
    const int face = face_frame >= 0 && face_frame < static_cast<int>(a.pet_face.size()) ? a.pet_face[face_frame] : -1;
    draw_limb(p, far_front, 0, 0, 4, 0, tilt + q.far_front_leg_angle, leg);
    draw_limb(p, far_hind, 0, 0, 4, 0, tilt + q.far_hind_leg_angle, leg);
    draw_rig_cell(x, y, 30, 38, q.scale, tilt, worn_cell(a.pet_body, kind), facing);
    draw_rig_cell(x, y, 20, 18, q.scale, tilt, face, facing);
    draw_limb(p, tail_root, 0, 0, 15, 16, tilt + q.tail_angle, worn_cell(a.pet_tail, kind));
    draw_limb(p, near_front, 0, 0, 4, 0, tilt + q.near_front_leg_angle, leg);
    draw_limb(p, near_hind, 0, 0, 4, 0, tilt + q.near_hind_leg_angle, leg);
}
