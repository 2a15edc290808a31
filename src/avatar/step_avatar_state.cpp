// One frame of the avatar's state machine: a new state starts its counters
// afresh, the avatar blinks, the state poses it, and a sung note bobs the head.
#include <algorithm>

#include "avatar/avatar.h"
#include "avatar/avatar_steps.h"
#include "avatar/avatar_counters.h"
#include "avatar/avatar_state.h"
#include "kit/kit.h"

namespace avatar {

namespace {

// Codes for anim_restart: 1 clears every counter, as a new state does; 2 clears only hold_count,
// which the stroll and the tip card read as not yet having chosen a facing.
constexpr int restart_counters = 1;
constexpr int choose_direction = 2;
constexpr int blink_end = 19;
constexpr int blink_gap_min = 100;  // blinks come 120 to 270 frames apart
constexpr int blink_gap_range = 150;

// Runs before the state's step, so that step sees fresh counters on its first frame;
// previous_state is updated only by step_avatar_state.
void start_counters() {
    avatar::State& a = avatar::state;
    const bool new_state = a.avatar_state != a.previous_state;
    if (new_state || a.anim_restart == restart_counters) {
        a.anim_phase = 0;
        a.hold_count = 0;
        a.hop_count = 0;
        a.shot_count = 0;
        a.anim_stage = 0;
        a.anim_restart = 0;
    }
    if (a.anim_restart == choose_direction) {
        a.hold_count = 0;
        a.anim_restart = 0;
    }
}

// Frame 1 stays after a blink until something else sets the face.
void blink() {
    avatar::State& a = avatar::state;
    ++a.blink_timer;
    const int face = blink_face(a.blink_timer);
    if (face >= 0) a.avatar_pose.face_frame = face;
    if (a.blink_timer > blink_end) a.blink_timer = -blink_gap_min - GetRand(blink_gap_range);
}

// Returns 1 once the state's action has run its course; any state not listed runs the idle step.
int run_state(const SlotCues& cues) {
    switch (avatar::state.avatar_state) {
    case avatar::action::stroll: return step_stroll();
    case avatar::action::cheer: return step_cheer();
    case avatar::action::knock_back: return step_knock_back();
    case avatar::action::shot:
    case avatar::action::jump_shot:
    case avatar::action::somersault_shot: return step_shot(cues);
    case avatar::action::tip_card: return step_tip_card();
    default: return step_idle();
    }
}

// ---- Sing bob ----

constexpr int sing_end = 40;
constexpr int sing_restart_after = 6;  // a note past frame 6 of the bob jumps back to 7
constexpr int sing_tilt_turn = 16;     // the head tilts up to here, then back
constexpr double sing_tilt_up = 0.006;
constexpr double sing_tilt_down = 0.004;
constexpr double sing_tilt_max = 0.055;

struct SingFace {
    int last;  // sing frames up to this one
    int face;
};
// The first entry whose last is not below sing_frame gives the face: frame 10 gives face 4, and
// past frame 39 the face is left to the state.
constexpr SingFace sing_faces[] = {{3, 1}, {6, 2}, {14, 4}, {37, 2}, {39, 1}};

void sing_bob() {
    avatar::State& a = avatar::state;
    if (a.sing_timer <= 0) return;
    // A note that comes while sing_frame is past 6, including one left at 40 by a finished bob,
    // resumes at frame 8 rather than replaying the opening.
    if (a.sing_timer == 1 && a.sing_frame > sing_restart_after) a.sing_frame = sing_restart_after + 1;
    ++a.sing_frame;
    ++a.sing_timer;
    for (const SingFace& f : sing_faces) {
        if (a.sing_frame <= f.last) {
            a.avatar_pose.face_frame = f.face;
            break;
        }
    }
    if (a.sing_frame == sing_end) {
        a.sing_timer = 0;
        a.sing_tilt = 0;
    } else {
        // The tilt rises by 0.006 a frame before frame 16 and falls by 0.004 a frame after it,
        // kept within 0 to 0.055; starting from 0 at frame 8, it reaches 0.048 by frame 15.
        a.sing_tilt += a.sing_frame < sing_tilt_turn ? sing_tilt_up : -sing_tilt_down;
        a.sing_tilt = std::clamp(a.sing_tilt, 0.0, sing_tilt_max);
    }
    // Runs after the state has set head_angle for this frame, so the tilt adds to that pose and
    // turns with the facing.
    a.avatar_pose.head_angle -= a.avatar_pose.facing * a.sing_tilt;
}

}  // namespace

int step_avatar_state(const SlotCues& cues) {
    avatar::State& a = avatar::state;
    start_counters();
    blink();
    const int ended = run_state(cues);
    sing_bob();
    if (ended) return 1;
    a.previous_state = a.avatar_state;
    return 0;
}

// Stage 0 raises anim_phase by step until it passes top - 1, stage 1 holds at top with the face
// for hold + 1 frames, and stage 2 lowers it by one a frame; the shot's 8, 2, 17 rises in 4
// frames, holds for 18 and sinks in 8.
void lift(int top, int step, int hold, int face) {
    avatar::State& a = avatar::state;
    int& p = a.anim_phase;
    switch (a.anim_stage) {
    case 0:
        p += step;
        if (p > top - 1) {
            p = top;
            a.anim_stage = 1;
        }
        break;
    case 1:
        ++a.hold_count;
        a.avatar_pose.face_frame = face;
        if (a.hold_count > hold) a.anim_stage = 2;
        break;
    default:
        if (p > 0) --p;
        break;
    }
}

// True only on the frame stage 2 reaches phase 0; clearing correct_cheer keeps read_signals from
// starting the cheer again.
bool lift_ended() {
    avatar::State& a = avatar::state;
    if (a.anim_stage != 2 || a.anim_phase != 0) return false;
    a.anim_phase = 0;
    a.hold_count = 0;
    a.hop_count = 0;
    a.shot_count = 0;
    a.anim_stage = 0;
    a.correct_cheer = 0;
    return true;
}

void play_effect(int handle) { PlaySoundMem(handle, DX_PLAYTYPE_BACK, TRUE); }

void start_sing_bob() { avatar::state.sing_timer = 1; }

void restart_action() { avatar::state.anim_restart = restart_counters; }

}  // namespace avatar
