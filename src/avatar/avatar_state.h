// What the avatar, its pet, the wardrobe and the shop remember.
#pragma once

#include <array>

#include "core/assets.h"
#include "core/press_latch.h"

namespace avatar {

constexpr int kind_count = core::costume_kinds;  // ten body-part kinds and the pet
constexpr int costume_kinds = kind_count;
constexpr int shop_tiers = 4;
constexpr int pet_kind = 10;
constexpr int owned_places = 100;                 // owned entries per kind
constexpr int burst_slots = 60;

using OwnedTable = std::array<std::array<int, owned_places>, kind_count>;

// A new learner owns variant 0 of every kind and nothing else.
constexpr OwnedTable starting_wardrobe() {
    OwnedTable t{};
    for (auto& kind : t) kind[0] = 1;
    return t;
}
constexpr int celebration_slots = 52;             // the avatar, the pet and 50 coins

// The puppet's pose, written by whoever shows the avatar this frame. Angles
// are radians, clockwise on screen; every limb and head angle is added to
// body_angle.
struct AvatarPose {
    double origin_x = 0;           // the top centre of the torso, also the neck
    double origin_y = 0;
    double body_angle = 0;
    double scale = 1.0;
    int facing = 1;                // +1 right, -1 left (mirrors every part)
    double far_arm_angle = 0;      // the arm behind the torso, and the gun
    double near_arm_angle = 0;
    double far_leg_angle = 0;
    double near_leg_angle = 0;
    double head_angle = 0;
    double hip_drop = 48;          // hips below the neck, before scaling
    int face_frame = 0;            // 0..4 of face.png
};

struct Point {
    double x = 0;
    double y = 0;
};

// Recomputed from the pose every time the avatar is drawn.
struct AvatarJoints {
    Point neck;
    Point far_shoulder;
    Point near_shoulder;
    Point far_hip;
    Point near_hip;
};

struct PetPose {
    double x = 150;                // the body's pivot on the stage
    double y = 600;                // 522 on stage, 600 off stage
    int facing = 1;
    double tilt = 0;               // rotation of the whole pet
    double scale = 1.0;
    double far_front_leg_angle = 0;
    double near_front_leg_angle = 0;
    double far_hind_leg_angle = 0;
    double near_hind_leg_angle = 0;
    double tail_angle = 0;
};

// One bouncing coin (or the avatar or pet thrown in by the celebration).
struct BouncingBody {
    int alive = 0;
    int t = 0;                     // frame of the arc; -999 not started; below 0 a delay
    int bounces = 0;
    int max_bounces = 0;
    int x = 0;
    double vx = 0;
    double angle = 0;
    double height = 0;             // sine of the arc phase; below 0 once it lands
    double amplitude = 0;
    double scale = 0;
};

// The avatar's action states (avatar_state).
namespace action {
constexpr int idle = 0;
constexpr int stroll = 1;
constexpr int cheer = 2;
constexpr int shot = 3;
constexpr int jump_shot = 30;
constexpr int somersault_shot = 31;
constexpr int knock_back = 4;
constexpr int tip_card = 5;
}  // namespace action

// The pet's states.
namespace pet_move {
constexpr int idle = 0;
constexpr int follow = 1;
constexpr int scatter = 2;
constexpr int sit = 3;
constexpr int spin = 5;
}  // namespace pet_move

struct State {
    int correct_cheer = 0;         // cheer once: set by the main loop on a correct answer
    int menu_walk_request = 0;     // walk out and hold up a tip card
    int tip_offer = 0;             // the avatar offers a tip (hub tip area)
    int tip_one_shot = 0;          // 1 once the tip index advanced for the current request

    // ---- Signals of other screens that make the avatar react ----
    int gag_running = 0;           // the wind gag has the stage: duck
    int gag_blow = 0;              // the gag's blow frame: the pet scatters
    int celebration_showing = 0;   // the streak celebration has the stage: duck
    int talk_sink = 0;             // the speech window is up: duck
    int anim_restart = 0;          // 1 restarts the action's counters, 2 lets a stroll choose again

    // ---- Wardrobe ----
    int worn[kind_count] = {};     // variant worn per kind; pet 0 = no pet
    OwnedTable owned = starting_wardrobe();  // 1 when the learner owns that variant

    // ---- The rig: pose records any screen fills before drawing ----
    AvatarPose avatar_pose;
    AvatarJoints avatar_joints;
    PetPose pet_pose;

    // ---- The stage avatar ----
    double avatar_x = 200;
    double ground_y = 650;         // 436 at rest; starts low and rises into view
    int sink_offset = 0;           // 0..200 ducking; hidden at 200
    int avatar_state = action::idle;
    int previous_state = action::idle;
    int idle_timer = 0;
    int action_done = 0;
    int anim_phase = 0;
    int anim_stage = 0;            // 0 rising, 1 holding, 2 returning (sway: 0 up, 1 down)
    int hold_count = 0;
    int hop_count = 0;
    int shot_count = 0;            // 2 on the frame the shot fires, then +1 per frame
    int blink_timer = 0;
    int flash_timer = 0;           // muzzle flash, 0 idle
    double recoil_angle = 0;
    Point muzzle_point;
    int knock_dir = 1;
    int sing_frame = 0;
    double sing_tilt = 0;
    int special_timer = 0;
    int special_delay = 0;
    int black_mat_flash_index = 0; // 1..4 while the special move flashes the slot's black mat
    int hit_moment = 0;            // the slot's reel slide-back hit this frame: the shot fires
    int tip_index = 0;             // the tip card shown (1..tip_count)
    int tip_w = 10;                // its size, each at least 10
    int tip_h = 10;

    // ---- Avatar and pet standing on another screen: their own sway and blinks ----
    int stand_phase = 0;
    int stand_stage = 0;
    int stand_blink = 0;
    int stand_wag = 0;
    int stand_pet_blink = 0;

    // ---- The pet ----
    int pet_state = pet_move::idle;
    int pet_decide_timer = 0;
    int pet_redecide = 0;
    int pet_tail_phase = 0;        // t, -5..5
    int pet_leg_phase = 0;         // u
    int pet_spin_phase = 0;        // v, -24..24
    int pet_knock_dir = 1;
    int pet_blink = 0;
    int pet_blink_period = 0;
    int pet_visible = 0;           // 1 slides the pet in, 0 out
    int pet_cheer_request = 0;     // 2 when a shot starts: spin

    // ---- Coin burst ----
    BouncingBody burst[burst_slots];
    int burst_alive = 0;
    int burst_sound_gate = 0;
    int burst_shake = 0;

    // ---- Celebration bounce ----
    BouncingBody celebration[celebration_slots];
    int celebration_running = 0;
    int celebration_finished = 0;
    int celebration_latch = 0;
    int celebration_started = 0;
    int celebration_reset_guard = 0;
    int celebration_speed = 1;
    int celebration_count = 0;     // coins + 2
    int celebration_bodies = 0;    // at most 52
    int celebration_sway = 0;
    int celebration_sway_stage = 0;
    int celebration_pet_legs = 0;
    int celebration_sound_gate = 0;
    int celebration_shake = 0;

    int present_tier = 0;
    int last_prize = 0;            // tier x 100 + kind of the last capsule; +1000 once popped up
    int sing_timer = 0;            // the song, frames since slot::sing()

    // ==== Capsule shop (menu screen 77) ====
    int stock[shop_tiers] = {};    // 1 the tier still holds an unowned variant, -1 sold out
    int stock_stale = 1;           // the stock flag: recount the stock on the next frame
    int prize_kind = 0;            // kind and variant of the last prize
    int prize_variant = 0;
    int shop_slide = 0;            // 0 closed .. 16 fully in
    int shop_delay = 0;            // frames before the panel starts to slide, 0..4
    int shop_closing = 0;
    core::PressLatch shop_latch;   // the row pressed, acted on at its release
    int shop_refusal = 0;          // frames left of the "Not enough coins" notice
    int shop_refused_price = 0;    // the price it names
};

extern State state;

void reset();

}  // namespace avatar
