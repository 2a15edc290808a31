// Reward events and quiz badges.
#pragma once

#include "avatar/avatar.h"
#include "slot/slot_state.h"

namespace slot {

// The streak celebration; fire starts it. A capsule waiting in present_tier
// is presented by the same celebration.
void streak_event(int fire);
// The miss gag; fire starts it, and every frame advances it.
void miss_gag(int fire);
// Banner of a review question.
void review_banner();
// Banner of a weak-list question.
void weak_banner();
// The answer-time badge.
void answer_time_badge();
// Keeps how long the current answer press has been held.
void answer_timer(int pressing);
// The pitch strip's song.
void sing();
// The badge of a correct answer (correct_badge).
void draw_correct_badge();
// The badge of a review question.
void draw_review_badge();
// The avatar's tip card in the hub; active while the avatar offers a tip.
void tip_card(int active);

// The avatar's rig draws the pose a reward event gives it: the avatar's pose
// record takes the fields of `pose`, then its joints, shadow and body are
// drawn, and with_pet 1 also runs the pet's frame with the slot's cues. The
// shell hands the rig in.
using EventFigure = void (*)(const slot::EventPose& pose, int with_pet, const avatar::SlotCues& cues);
void set_event_figure(EventFigure figure);
// Draws slot::state.event_pose through the rig handed in (nothing without one).
void draw_event_figure(int with_pet);

}  // namespace slot
