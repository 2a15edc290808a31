#include <cmath>

#include "avatar/avatar.h"
#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "avatar/rig_cell.h"

namespace avatar {

namespace {

constexpr double flash_half = 62;  // the flash cell is 124 x 124

}  // namespace

// The flash sits ahead of the muzzle point (the avatar's origin when the gun
// fired) and rises with the recoil; its pivot is the cell's back edge.
void draw_muzzle_flash(int frame, double base_x, double base_y, double recoil_angle) {
    const avatar::AvatarPose& pose = avatar::state.avatar_pose;
    const core::Assets& a = core::assets;
    if (frame < 0 || frame >= static_cast<int>(a.gunflash.size())) return;
    const double f = pose.facing;
    const double s = pose.scale;
    const double kick = std::abs(recoil_angle);
    const double x = base_x + f * (70 * s - (40 * kick + 10));
    const double y = base_y + 10 - 75 * kick;
    draw_rig_cell(x, y, flash_half - flash_half * f, flash_half, s, recoil_angle, a.gunflash[frame], pose.facing);
}

}  // namespace avatar
