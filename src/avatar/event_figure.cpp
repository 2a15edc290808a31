// The avatar as a reward event or the set panel poses it, drawn by the rig.
#include "avatar/avatar.h"
#include "avatar/avatar_rig.h"
#include "avatar/avatar_state.h"

namespace avatar {

void draw_event_figure_pose(const AvatarPose& pose, int with_pet, const SlotCues& cues) {
    avatar::state.avatar_pose = pose;
    draw_avatar();
    if (with_pet) update_pet(cues);
}

void draw_set_panel_figure(int x, int y, int pet_x, int pet_y) {
    constexpr int facing_left = -1;
    draw_standing_avatar(x, y, facing_left);
    draw_standing_pet(pet_x, pet_y, facing_left);
}

}  // namespace avatar
