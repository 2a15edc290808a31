// The cut-out puppets: every part is one cell of a costume strip, turned
// about its own pivot and placed on a joint of a small skeleton. Any screen
// shows the avatar by filling avatar::state.avatar_pose and then calling
// draw_avatar() (joints, shadow, body, in that order, in the same frame);
// nothing of the joints survives between frames. Positions are stage pixels:
// every y gets y_offset added when drawn, x never does.
#pragma once

namespace avatar {
struct AvatarPose;
}

// avatar_pose -> avatar_joints.
void compute_avatar_joints();
// The five shadow silhouettes, leaning away from the stage centre x 480.
void draw_avatar_shadow();
// The dressed avatar in its worn variants; with sys.txt's backdrop colour on,
// the stage above y 540 is filled with it first (covering the shadow).
void draw_avatar_body();
// compute_avatar_joints, draw_avatar_shadow and draw_avatar_body.
void draw_avatar();

// The pet in its worn variant at (x, y) with the given facing, its legs,
// tail, tilt and scale taken from avatar::state.pet_pose; face_frame 0..2
// (open, half closed, closed). Nothing when no pet is worn. The shadow is
// left out when the backdrop colour is on.
void draw_pet(int face_frame, int facing, double x, double y);

// The idle sway at `phase` (about -40..40): standing at x with the pose's
// facing, hips at rest, the body leaning a little with the phase. The stage
// avatar idling and the avatars standing on other screens share it.
void pose_idle_sway(avatar::AvatarPose& pose, double phase, double x);

// For screens that show the avatar standing beside them (the title picture,
// the results screen, the set panel): one frame of the avatar idling at
// (x, y) (y is origin_y, the neck) with the given facing, with an idle sway
// and blinks of its own. Call once per frame. The stage avatar's pose is
// left as it was.
void draw_standing_avatar(double x, double y, int facing);
// The same for the pet: standing at (x, y), wagging its tail, blinking.
void draw_standing_pet(double x, double y, int facing);
