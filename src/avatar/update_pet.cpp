// The pet trots after the avatar, sits behind it, scatters at a blow and
// spins for joy when a shot starts. It runs whether or not a pet is worn;
// only the drawing needs one. It is drawn where it stood when the frame
// began, so its movement shows one frame later.
#include <algorithm>
#include <cstdlib>

#include "avatar/avatar.h"
#include "avatar/avatar_counters.h"
#include "avatar/avatar_rig.h"
#include "avatar/avatar_state.h"
#include "core/frame_input.h"
#include "kit/kit.h"

namespace avatar {

namespace {

namespace move = avatar::pet_move;

// The pet slides 10 per frame between these; from 522 it leaves in 8 frames (592 after seven, then
// clamped to 600).
constexpr double on_stage_y = 522;
constexpr double off_stage_y = 600;
constexpr double slide_step = 10;

// Distances behind the avatar.
constexpr double too_near = 30;
// Distances are (avatar_x − pet x) times the avatar's facing, positive behind it; strictly between
// 30 and 40 the pet sits.
constexpr double sit_until = 40;
constexpr double too_far = 80;
// A following pet heads 55 behind the avatar, e.g. x 245 for an avatar at 300 with facing 1.
constexpr double follow_spot = 55;

constexpr int wag_limit = 5;
// Scatter and spin set the decide timer to this, but hop_phases asks for a new decision after 25
// frames.
constexpr int reaction_frames = 50;

void wag() {
    avatar::State& a = avatar::state;
    if (++a.pet_tail_phase > wag_limit) a.pet_tail_phase = -wag_limit;
    // Tail angle runs from -0.3 at phase 0 to 0.45 at ±5.
    a.pet_pose.tail_angle = std::abs(a.pet_tail_phase) * 0.15 - 0.3;
}

// Counts u up to `limit`, then on from -limit.
void swing(int& u, int limit) {
    if (++u > limit) u = -limit;
}

// Tilts back toward upright when beyond the band, else leans with the legs.
void settle_tilt(double band) {
    avatar::State& a = avatar::state;
    double& tilt = a.pet_pose.tilt;
    // Inside the band the lean is |leg phase| × 0.002, at most 0.04 for idle (limit 20) and 0.02
    // for follow (limit 10), so each stays in its own band.
    if (tilt < -band)
        tilt += 0.035;
    else if (tilt > band)
        tilt -= 0.035;
    else
        tilt = std::abs(a.pet_leg_phase) * 0.002;
}

void trot_legs(double l) {
    avatar::PetPose& q = avatar::state.pet_pose;
    q.near_front_leg_angle = q.far_hind_leg_angle = l;
    q.far_front_leg_angle = q.near_hind_leg_angle = -l;
}

void follow_toward_spot() {
    avatar::State& a = avatar::state;
    const double spot = a.avatar_x - follow_spot * a.avatar_pose.facing;
    a.pet_pose.facing = a.pet_pose.x < spot ? 1 : -1;
}

void decide() {
    avatar::State& a = avatar::state;
    // Runs only once the timer has run out or a finished hop asks for a new decision.
    if (a.pet_decide_timer > 0 && !a.pet_redecide) return;
    a.pet_redecide = 0;
    a.pet_decide_timer = GetRand(30) + 10;
    const int n = a.avatar_pose.facing;
    const double behind = (a.avatar_x - a.pet_pose.x) * n;
    // Exactly 30 or 40 behind falls through to the last branch; too near or too far picks state 0
    // or 1 at random.
    if (behind > too_far || behind < too_near) {
        a.pet_state = GetRand(1);
    } else if (behind > too_near && behind < sit_until) {
        // Entering sit resets the phases and turns the pet to the avatar's facing; the sit then
        // lasts 70..190 frames.
        if (a.pet_state != move::sit) {
            a.pet_tail_phase = 0;
            a.pet_leg_phase = 0;
            a.pet_pose.facing = n;
        }
        a.pet_state = move::sit;
        a.pet_decide_timer = GetRand(120) + 70;
        if (n == -1 && GetRand(10) == 0) a.pet_state = move::follow;
    } else {
        a.pet_state = move::idle;
        if (GetRand(10) == 0) a.pet_state = move::follow;
    }
    // A pet that ends up following turns toward its spot only here, at decision time.
    if (a.pet_state == move::follow) follow_toward_spot();
}

void react(const SlotCues& cues) {
    avatar::State& a = avatar::state;
    // Both counters must equal exactly 1, so a blow starts a scatter on its first frame only.
    const bool blow = cues.miss_shake_counter == 1 || a.gag_blow == 1;
    if (blow && a.pet_state != move::scatter) {
        a.pet_state = move::scatter;
        a.pet_tail_phase = 0;
        a.pet_leg_phase = 0;
        a.pet_decide_timer = reaction_frames;
        // A shot at or left of the pet sends it toward +x, away from the shot.
        a.pet_knock_dir = core::frame_input.shot_x <= a.pet_pose.x ? 1 : -1;
    }
    // Checked after the blow, so a cheer in the same frame wins; react runs after decide, so both
    // override its choice.
    if (a.pet_cheer_request == 2 && a.pet_state != move::spin) {
        a.pet_state = move::spin;
        a.pet_tail_phase = 0;
        a.pet_leg_phase = 0;
        a.pet_spin_phase = 0;
        a.pet_decide_timer = reaction_frames;
        a.pet_cheer_request = 0;
    }
}

int blink() {
    avatar::State& a = avatar::state;
    const int face = blink_face(++a.pet_blink);
    if (a.pet_blink >= a.pet_blink_period) {
        a.pet_blink = 0;
        a.pet_blink_period = GetRand(150) + 100;
    }
    // A negative face from blink_face becomes 0; the period is redrawn as 100..250 after each
    // cycle.
    return face < 0 ? 0 : face;
}

// The steps return the y to draw at; y0 is the y the frame began with.
double idle(double y0) {
    avatar::State& a = avatar::state;
    avatar::PetPose& q = a.pet_pose;
    wag();
    swing(a.pet_leg_phase, 20);
    settle_tilt(0.041);
    const double l = std::abs(a.pet_leg_phase) * 0.002;
    q.near_hind_leg_angle = -l - 0.15;
    q.far_front_leg_angle = -l - 0.1;
    q.near_front_leg_angle = 0.1 - l;
    q.far_hind_leg_angle = 0.15 - l;
    return y0;
}

double follow(double y0) {
    avatar::State& a = avatar::state;
    wag();
    swing(a.pet_leg_phase, 10);
    settle_tilt(0.021);
    trot_legs(0.35 - std::abs(a.pet_leg_phase) * 0.07);
    a.pet_pose.x += 1.5 * a.pet_pose.facing;
    // The pet moves 1.5 per frame and bobs up to 1.25 with the tail phase.
    return y0 - 0.25 * std::abs(a.pet_tail_phase);
}

// The tail phase runs once round (11 frames of hops) while the legs kick
// for 25 frames; then the pet decides again.
bool hop_phases(int leg_limit) {
    avatar::State& a = avatar::state;
    // The tail starts only while the legs are at 0 and then runs until it is back at 0, one round
    // per hop.
    if (a.pet_tail_phase != 0 || a.pet_leg_phase == 0) {
        if (++a.pet_tail_phase > wag_limit) a.pet_tail_phase = -wag_limit;
    }
    swing(a.pet_leg_phase, leg_limit);
    if (a.pet_leg_phase != 0) return false;
    a.pet_redecide = 1;
    a.pet_tail_phase = 0;
    return true;
}

double scatter(double y0, int& face) {
    avatar::State& a = avatar::state;
    avatar::PetPose& q = a.pet_pose;
    hop_phases(12);
    q.tail_angle = std::abs(a.pet_tail_phase) * 0.15 - 0.3;
    const int u = a.pet_leg_phase;
    const double w = std::abs(u);
    const double k = a.pet_knock_dir;
    // Over a 25-frame hop the pet drifts about 22 along pet_knock_dir and rises up to 15.
    q.x += 0.9 * k;
    q.tilt = 0.03 * w * k;
    q.scale = 1;
    trot_legs(0.35 - w * 0.07);
    // Leg phases 1..9 replace the blink face with faces 1 and 2; other phases keep it.
    if (u >= 1 && u <= 2) face = 1;
    if (u >= 3 && u <= 7) face = 2;
    if (u >= 8 && u <= 9) face = 1;
    return y0 - 3 * std::abs(a.pet_tail_phase);
}

double sit(double y0) {
    avatar::State& a = avatar::state;
    avatar::PetPose& q = a.pet_pose;
    wag();
    // The sit deepens for 10 frames and then holds, lowering the pet by 3.
    a.pet_leg_phase = std::min(a.pet_leg_phase + 1, 10);
    const double s = -std::abs(a.pet_leg_phase);
    const double f = q.facing;
    q.tilt = 0.03 * s * f;
    q.far_front_leg_angle = q.near_front_leg_angle = 0.05 * s * f;
    q.far_hind_leg_angle = q.near_hind_leg_angle = 0.12 * s * f;
    return y0 + 0.3 * a.pet_leg_phase;
}

// Almost a full turn over 24 frames, growing to 1.36 times its size midway.
double spin(double y0) {
    avatar::State& a = avatar::state;
    avatar::PetPose& q = a.pet_pose;
    const bool done = hop_phases(12);
    swing(a.pet_spin_phase, 24);
    // At the hop's end swing has just wrapped to -24, so the reset puts the pet upright for the
    // next spin.
    if (done) a.pet_spin_phase = 0;
    const double u = std::abs(a.pet_leg_phase);
    const double f = q.facing;
    q.x += f;
    q.tilt = 0.25 * a.pet_spin_phase * f;
    q.scale = 1 + 0.03 * u;
    q.far_hind_leg_angle = q.near_hind_leg_angle = 0.12 * u * f;
    q.far_front_leg_angle = q.near_front_leg_angle = -0.05 * u * f;
    // At |leg| 12 the pet is 84 above y0.
    return y0 - 7 * u;
}

}  // namespace

void update_pet(const SlotCues& cues) {
    avatar::State& a = avatar::state;
    avatar::PetPose& q = a.pet_pose;
    const double x0 = q.x;
    const double y0 = q.y;
    if (a.pet_visible == 1) {
        q.y = std::max(q.y - slide_step, on_stage_y);
    } else {
        // Once it is off-stage at 600, the pet is neither updated nor drawn.
        if (q.y >= off_stage_y) return;
        q.y = std::min(q.y + slide_step, off_stage_y);
    }
    decide();
    react(cues);
    // The timer counts down after decide and react, so a value they set starts counting this
    // frame.
    --a.pet_decide_timer;
    int face = blink();
    double y = y0;
    switch (a.pet_state) {
    case move::idle: y = idle(y0); break;
    case move::follow: y = follow(y0); break;
    case move::scatter: y = scatter(y0, face); break;
    case move::sit: y = sit(y0); break;
    case move::spin: y = spin(y0); break;
    default: break;
    }
    // Drawn at the x from before this frame's move, with y from y0 plus the step's offset.
    draw_pet(face, q.facing, x0, y);
}

}  // namespace avatar
