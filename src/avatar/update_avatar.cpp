// One frame of the stage avatar: the signals of the quiz choose its state,
// it ducks while something else has the stage, it is posed and drawn, then
// the pet and the muzzle flash follow.
#include <algorithm>

#include "avatar/avatar.h"
#include "core/assets.h"
#include "avatar/avatar_rig.h"
#include "avatar/avatar_state.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "kit/kit.h"
#include "core/stage_cover.h"

namespace avatar {

namespace {

namespace act = avatar::action;

constexpr double rest_ground = 436;
constexpr double rise_step = 50;
constexpr int restless_after = 80;  // idle frames before a new idle or stroll
constexpr double left_edge = 130;
constexpr double right_edge = 450;
constexpr int choose_direction = 2;
constexpr int sink_hidden = 200;
constexpr int sink_step = 40;
constexpr int rise_back = 20;          // per frame; sink_step while a shot waits
constexpr double sink_lean = -0.002;   // body angle per unit of sink, times the facing
constexpr int min_tip_side = 10;

bool counts_idle(int s) {
    return s != act::cheer && s != act::shot && s != act::knock_back && s != act::tip_card;
}

bool is_shot(int s) { return s == act::shot || s == act::jump_shot || s == act::somersault_shot; }

// Quick right answers shoot, other right answers cheer, a wrong one knocks back.
void read_signals(const SlotCues& m) {
    avatar::State& a = avatar::state;
    if (m.miss_shake_counter == 1) {
        a.idle_timer = 0;
        a.avatar_state = act::knock_back;
        a.knock_dir = core::frame_input.shot_x <= a.avatar_x ? 1 : -1;
    }
    if (m.assist == 1) {
        a.idle_timer = 0;
        a.correct_cheer = 0;
        if (!is_shot(a.avatar_state)) {
            if (core::scene_state.scene >= 3 && m.score >= 1)
                a.avatar_state = act::somersault_shot;
            else if (core::scene_state.scene == 2 && m.slide4_allowed == 1)
                a.avatar_state = act::jump_shot;
            else
                a.avatar_state = act::shot;
        }
    } else if (a.correct_cheer == 1) {
        a.idle_timer = 0;
        a.avatar_state = act::cheer;
    }
}

// The next card on the first frame of a tip request, and its size.
void walk_to_tip() {
    avatar::State& a = avatar::state;
    if (a.menu_walk_request != 1 || a.ground_y > rest_ground) return;
    a.avatar_state = act::tip_card;
    if (a.tip_one_shot != 0) return;
    const core::Assets& s = core::assets;
    ++a.tip_index;
    if (a.tip_index < 1 || a.tip_index > s.tip_count) a.tip_index = 1;
    int w = 0;
    int h = 0;
    GetGraphSize(s.tip_images[a.tip_index - 1], &w, &h);
    a.tip_w = std::max(w, min_tip_side);
    a.tip_h = std::max(h, min_tip_side);
    a.tip_one_shot = 1;
}

// An idle of 11 to 66 frames or a stroll of 11 to 26; near either edge a
// stroll back toward the middle.
void choose_anew() {
    avatar::State& a = avatar::state;
    if (a.idle_timer <= restless_after && a.action_done != 1) return;
    if (GetRand(19) <= 15) {
        a.avatar_state = act::idle;
        a.idle_timer = GetRand(55) + 15;
    } else {
        a.avatar_state = act::stroll;
        a.idle_timer = GetRand(15) + 55;
    }
    if (a.avatar_x > right_edge) {
        a.avatar_state = act::stroll;
        a.idle_timer = GetRand(45) + 25;
        a.anim_restart = choose_direction;
    }
    if (a.avatar_x < left_edge) {
        a.avatar_state = act::stroll;
        a.idle_timer = GetRand(20) + 50;
        a.anim_restart = choose_direction;
    }
}

void duck(int assist) {
    avatar::State& a = avatar::state;
    const bool away = core::stage_cover.panel_open || a.gag_running || a.celebration_showing || a.talk_sink ||
                      a.celebration_running;
    if (away) {
        a.avatar_pose.face_frame = 4;
        a.sink_offset = std::min(a.sink_offset + sink_step, sink_hidden);
    } else {
        a.sink_offset = std::max(a.sink_offset - (assist == 1 ? sink_step : rise_back), 0);
    }
    if (a.sink_offset > 0) a.avatar_pose.body_angle = a.sink_offset * sink_lean * a.avatar_pose.facing;
    a.pet_visible = !core::stage_cover.panel_open && !a.celebration_running ? 1 : 0;
}

void muzzle_flash() {
    avatar::State& a = avatar::state;
    int& t = a.flash_timer;
    if (t == 1) a.muzzle_point = {a.avatar_pose.origin_x, a.avatar_pose.origin_y};
    if (t >= 1 && t <= 9) draw_muzzle_flash((t - 1) / 3, a.muzzle_point.x, a.muzzle_point.y, a.recoil_angle);
    if (t == 10) {
        a.recoil_angle = 0;
        t = 11;
    } else if (t >= 1) {
        ++t;
    }
}

}  // namespace

int update_avatar(const SlotCues& cues) {
    avatar::State& a = avatar::state;
    if (counts_idle(a.avatar_state)) ++a.idle_timer;
    read_signals(cues);
    walk_to_tip();
    choose_anew();
    if (a.ground_y > rest_ground) a.ground_y -= rise_step;
    if (a.ground_y <= rest_ground) a.ground_y = rest_ground;
    duck(cues.assist);
    int shot_ended = 0;
    if (a.sink_offset < sink_hidden) {
        a.avatar_pose.origin_x = a.avatar_x;
        a.avatar_pose.origin_y = a.ground_y + a.sink_offset;
        const bool shooting = is_shot(a.avatar_state);
        a.action_done = step_avatar_state(cues);
        shot_ended = shooting && a.action_done ? 1 : 0;
        draw_avatar();
    }
    update_pet(cues);
    muzzle_flash();
    return shot_ended;
}

}  // namespace avatar
