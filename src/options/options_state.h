// What the options screen, the exit screens and the main save file remember.
#pragma once

#include <array>

#include "core/press_latch.h"

namespace options {

// The main save file is a fixed image of this many bytes.
constexpr int save_size = 273904;

// The large avatar of the speech window, posed once per frame for the avatar
// drawing (angles in radians, positions in avatar pixels).
struct TalkPose {
    int face_frame = 0;
    double body_angle = 0;
    int hip_drop = 48;
    double far_arm_angle = 0.85;
    double near_arm_angle = -0.8;
    double far_leg_angle = 0.45;
    double near_leg_angle = -0.45;
    int facing = -1;
    double origin_x = 0;
    int origin_y = 0;
    double scale = 1.25;
};

struct State {
    // Out of line on purpose: keeps the large record out of the program file.
    State();

    int effect_volume_level = 7;   // 0..10, looked up into the effects' volume

    // ---- Main save file ----
    // The image read at start-up; fields the game does not use ride along in it
    // untouched until the next write.
    std::array<unsigned char, save_size> save_record{};
    int save_blocked = 0;          // a bad file could not be set aside: it must not be replaced
    int save_failed = 0;           // the last save (exit or window close) did not reach the disk
    int choice_keys_held = 0;      // Enter or Esc still down from the last choice

    // ---- Options screen ----
    int options_state = 0;         // 0 open or opening, 1 closing
    int options_delay = 0;         // 0..5
    int options_slide = 0;         // 0..16
    core::PressLatch pending_code; // the arrow being held
    int style_preview = 0;

    // ---- Exit and no-question screens ----
    int exit_frames = 0;
    int no_question_frames = 0;
    int window_frames = 0;         // 0..50, frames since the speech window appeared
    int talk_sink = 0;             // the speech window is up: the regular avatar ducks
    int bob_x = 0;
    int bob_y = 0;
    int bob_x_limit = 10;
    int bob_y_limit = 10;
    int bob_x_dir = 1;             // 1 rising, -1 falling
    int bob_y_dir = 1;
    int glide = 12;
    int anchor_dx = 0;             // where the speech window hangs, from the avatar
    int anchor_dy = 0;
    TalkPose talk_pose;
};

extern State state;

void reset();

}  // namespace options
