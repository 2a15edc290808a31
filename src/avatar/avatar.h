// The avatar on the stage and its pet.
//
// Showing the avatar elsewhere: every screen sits above the avatar and draws
// it through the rig (avatar/avatar_rig.h):
//   - a screen with a pose of its own (the reward events, the exit screen's
//     talking avatar) fills avatar::state.avatar_pose and calls draw_avatar();
//   - a screen that shows the avatar standing beside it (the title picture,
//     the results screen, the set panel) calls, once per frame,
//     draw_standing_avatar(x, y, facing), and draw_standing_pet(x, y, facing)
//     or draw_pet(face, facing, x, y) for the pet.
// The costume buttons call next_owned_variant(kind) (avatar/wardrobe.h).
//
// What other screens set to make the stage avatar react (avatar::state,
// avatar/avatar_state.h): correct_cheer, menu_walk_request, tip_one_shot,
// restart_action(), start_sing_bob() (the head-bob of a note), and the
// ducking flags gag_running, celebration_showing and talk_sink; gag_blow
// makes the pet scatter. The slot, above it, hands it its cues each frame
// (assist, the miss shake, the reels) and reach_hit_moment(); it reads
// shot_x.
// What it offers: tip_offer, tip_index with the card's size tip_w x tip_h,
// avatar_x and ground_y.
#pragma once

#include "avatar/avatar_state.h"

namespace avatar {

// What the slot shows the avatar this frame (slot::avatar_cues()): the slot
// sits above the avatar, so its values come in as an argument.
struct SlotCues {
    int miss_shake_counter = 0;    // 1 on the miss shake's first frame: knocked back, the pet scatters
    int assist = 0;                // the last answer was correct and quick: a shot
    int score = 0;                 // the game's score (a win in the result scene: the somersault shot)
    int slide4_allowed = 0;        // the third reel may slide too (the jump shot)
    double reel_scale = 1.0;       // 0: only the stopped reels, small, at the right
    int slide_row = 2;             // where the special move's flash crosses the reels
    int slide_reel = 0;
};

// The slot owns the coin balance and sits above the avatar: it hands the
// shop and the special move its routines at start-up.
struct CoinPurse {
    void (*spend)(int price);
    void (*add_bonus)(int count);
};
void set_coin_purse(CoinPurse purse);
const CoinPurse& coin_purse();

// One frame of the stage avatar's behaviour and drawing, the pet and the
// muzzle flash; every frame in every scene but the title. 1 on the frame a
// shot ends: the quick answer's assist is spent.
int update_avatar(const SlotCues& cues);
// One frame of the state machine; 1 when an action ended this frame.
int step_avatar_state(const SlotCues& cues);
// One frame of the special move's flash over the reels (from the shots).
void draw_special_flash(const SlotCues& cues);
// Frame 0..2 of the gun flash, from the muzzle point (base_x, base_y).
void draw_muzzle_flash(int frame, double base_x, double base_y, double recoil_angle);
// One frame of the pet: follow, sit, scatter, spin; drawn when one is worn.
void update_pet(const SlotCues& cues);
// The slide-back of the assisted reel hits: the shot fires on this frame.
void reach_hit_moment();
// A note is sung (slot::sing): the head bobs with it from its first frame.
void start_sing_bob();
// The current action starts its counters afresh (the tip card comes up).
void restart_action();

// The avatar in a reward event's pose; with_pet 1 also runs
// the pet's frame.
void draw_event_figure_pose(const AvatarPose& pose, int with_pet, const SlotCues& cues);
// The avatar and its pet standing on the set panel, facing left.
void draw_set_panel_figure(int x, int y, int pet_x, int pet_y);

}  // namespace avatar
