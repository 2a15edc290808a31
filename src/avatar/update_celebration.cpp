// After a won game the avatar and the pet are thrown in from above the stage
// and bounce while one coin per coin paid out rains down around them; once
// everything has come to rest the avatar is put back at its starting place.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "avatar/bounce.h"
#include "avatar/celebration.h"
#include "core/assets.h"
#include "avatar/avatar_counters.h"
#include "avatar/avatar_rig.h"
#include "avatar/avatar_state.h"
#include "core/input.h"
#include "core/screen.h"
#include "kit/kit.h"
#include "core/stage_cover.h"
#include "core/stage_shake.h"

namespace avatar {

namespace {

using avatar::BouncingBody;

// Marks a slot whose body has not been thrown yet; start_bodies puts every slot at this value, and
// step starts the body the first time it finds it.
constexpr int not_started = -999;
constexpr int avatar_body = 0;
constexpr int pet_body = 1;
// Bodies below this index are the puppets (avatar and pet), which step spins, hurries and draws
// differently from coins.
constexpr int first_coin = 2;
constexpr int first_scattered_coin = 6;  // coins 2..5 fall in four columns
// Drawn y is ground minus height times amplitude, so a body at height 0 sits on this line.
constexpr double ground = 520;
constexpr double coin_arc_k = 0.003;
constexpr double puppet_arc_k = 0.0045;
// Used as both the x and the y of the rotation centre handed to DrawRotaGraph2F.
constexpr double coin_pivot = 67;
// A landing requests a sound only while the gate, counted up once per frame in update_celebration,
// is above this.
constexpr int sound_gate_open = 3;
// Once a body has used up its bounces, its amplitude becomes 1 and its height drops this much per
// frame.
constexpr double drop_out_step = 100;
constexpr double frames_to_top = 15;  // a quarter of the arc's cycle

// Larger pay-outs give larger coins: (bodies beyond this count, scale).
struct CoinSize {
    int beyond;
    double scale;
};
constexpr CoinSize coin_sizes[] = {{251, 1.0}, {201, 0.9}, {151, 0.8}, {101, 0.65}, {51, 0.5}};
constexpr double smallest_coin = 0.4;

// Entries run from the largest threshold down and the first match wins, so low indices get the big
// coins: with 300 coins (count 302), coins 2..50 get 1.0 and 51..100 get 0.9, while with 40 coins
// every coin gets 0.4.
double coin_scale(int i, int count) {
    for (const CoinSize& s : coin_sizes)
        if (i < count - s.beyond) return s.scale;
    return smallest_coin;
}

// The throw shared by avatar and pet: t starts at -30 or lower, so the arc starts later, the drift
// is at most 1 per frame either way, and there is one bounce before leaving.
void start_puppet(BouncingBody& b) {
    b.angle = 0.1 * GetRand(7);
    b.vx = 1 - 0.2 * GetRand(10);
    b.t = -30 - GetRand(20);
    b.max_bounces = 1;
    b.scale = 0.8;
    b.amplitude = 700 + GetRand(130);
    b.x = 380 + GetRand(200);
}

// The pet copies the avatar's t and amplitude with a small jitter so the two fly together, which
// needs body 0 started before body 1.
void start(int i) {
    avatar::State& a = avatar::state;
    BouncingBody& b = a.celebration[i];
    b.alive = 1;
    if (i == avatar_body) {
        start_puppet(b);
        return;
    }
    if (i == pet_body) {
        const BouncingBody& lead = a.celebration[avatar_body];
        start_puppet(b);
        b.t = lead.t - 4 + GetRand(8);
        b.amplitude = lead.amplitude - 10 + GetRand(20);
        return;
    }
    b.angle = 1 - 0.2 * GetRand(10);
    b.vx = 1 - 0.2 * GetRand(10);
    // Coins 2..5 each take a column 180 apart (coin 2 near x 360..450, coin 5 near 900..990);
    // later coins spread over x 40..920 and wait longer the higher their index, coin 100 at least
    // 50 frames.
    if (i < first_scattered_coin) {
        b.t = -GetRand(30);
        b.max_bounces = 3 - GetRand(2);
        b.amplitude = 800 - GetRand(130);
        b.x = 180 * i + 90 - GetRand(90);
    } else {
        b.t = -(i / 2) - GetRand(20);
        b.max_bounces = 2 - GetRand(1);
        b.amplitude = 800 - GetRand(130);
        b.x = 40 + GetRand(880);
    }
    // Scale comes from the full count, not the capped slot count, so a large pay-out keeps large
    // coins even when only some are shown.
    b.scale = coin_scale(i, a.celebration_count);
}

// Start latches the celebration; double speed latches it at double speed; a
// call that finds nothing running resets it, once. False when this frame
// stops here.
bool take_mode(Celebration mode) {
    avatar::State& a = avatar::state;
    if (mode == Celebration::double_speed) {
        a.celebration_latch = 1;
        a.celebration_speed = 2;
    }
    if (mode == Celebration::start) {
        a.celebration_latch = 1;
    } else if (!a.celebration_running || !a.celebration_latch) {
        if (!a.celebration_running) {
            a.celebration_latch = 0;
            a.celebration_speed = 1;
        }
        // The guard is cleared on every frame that proceeds, so this reset happens once after each
        // run, not on every idle frame.
        if (!a.celebration_reset_guard) {
            a.celebration_reset_guard = 1;
            a.celebration_running = 0;
            a.celebration_finished = 0;
            a.celebration_started = 0;
        }
        return false;
    }
    a.celebration_reset_guard = 0;
    return true;
}

void start_bodies(int coins) {
    avatar::State& a = avatar::state;
    // Two extra bodies for the avatar and pet; bodies beyond celebration_slots are never stepped
    // or drawn.
    a.celebration_count = coins + 2;
    a.celebration_bodies = std::min(a.celebration_count, avatar::celebration_slots);
    // Every slot is cleared, not just the ones used; celebration_started keeps this from running
    // again until take_mode resets it.
    for (BouncingBody& b : a.celebration) {
        b.alive = 0;
        b.bounces = 0;
        b.height = 0;
        b.t = not_started;
    }
    a.celebration_started = 1;
}

// The avatar and pet fall faster on their last arc.
void hurry_last_fall(BouncingBody& b) {
    // Falling means past the top, e.g. amplitude 700 gives 15 × 700 × 0.0045 = 47.25 frames; on
    // the last arc, t then gains one extra frame at height 0.45 or less and two at 0.25 or less.
    const bool falling = b.t > frames_to_top * b.amplitude * puppet_arc_k;
    if (b.bounces != b.max_bounces || !falling || b.height > 0.45) return;
    b.t += b.height > 0.25 ? 1 : 2;
}

void draw_avatar_body(const BouncingBody& b) {
    avatar::State& a = avatar::state;
    // Arms and legs swing against each other with the sway, and its size lowers the body by m/2
    // and shortens the hip drop by m/3, both in whole steps.
    sway(a.celebration_sway, a.celebration_sway_stage, 5, 1);
    const double s = a.celebration_sway;
    const int m = std::abs(a.celebration_sway);
    avatar::AvatarPose& pose = a.avatar_pose;
    pose.body_angle = b.angle;
    pose.head_angle = 0;
    pose.facing = -1;
    pose.face_frame = 3;
    pose.origin_x = b.x;
    pose.scale = 1;
    pose.far_arm_angle = 0.08 * s;
    pose.near_arm_angle = -0.08 * s;
    pose.far_leg_angle = -0.24 * s;
    pose.near_leg_angle = 0.24 * s;
    pose.origin_y = ground - b.height * b.amplitude - m / 2;
    pose.hip_drop = 48 - m / 3;
    draw_avatar();
}

void draw_pet_body(const BouncingBody& b) {
    avatar::State& a = avatar::state;
    int& legs = a.celebration_pet_legs;
    // The leg counter cycles -5..5, so l runs from 0.35 at 0 to -0.4 at ±5, with diagonal legs at
    // opposite angles.
    if (++legs > 5) legs = -5;
    avatar::PetPose& q = a.pet_pose;
    q.tail_angle = std::abs(a.celebration_sway) * 0.15 - 0.3;
    q.tilt = b.angle;
    const double l = 0.35 - 0.15 * std::abs(legs);
    q.far_hind_leg_angle = q.near_front_leg_angle = l;
    q.far_front_leg_angle = q.near_hind_leg_angle = -l;
    draw_pet(0, -1, b.x, ground - b.height * b.amplitude);
}

// One frame of body i; false once it is out of play.
void step(int i) {
    avatar::State& a = avatar::state;
    BouncingBody& b = a.celebration[i];
    const int speed = a.celebration_speed;
    const bool puppet = i < first_coin;
    // Bodies are stepped in index order, which starts the avatar before the pet copies it.
    if (b.t == not_started) start(i);
    if (!b.alive) return;
    b.t += speed;
    if (puppet) hurry_last_fall(b);
    // x is truncated each frame, so fractions are lost: at speed 1 a vx of 0.8 leaves a positive x
    // unchanged.
    b.x = static_cast<int>(std::trunc(b.x + b.vx * speed));
    if (puppet) {
        b.angle += std::abs(b.vx) * 0.04 * (b.bounces + 1) * speed;
        // Opening the stage cover puts both puppets past their last bounce with negative height,
        // so they are removed in this same frame.
        if (core::stage_cover.panel_open) {
            b.bounces = b.max_bounces + 1;
            b.height = -200;
        }
    } else {
        b.angle += b.vx * 0.03 * (b.bounces + 1) * speed;
    }
    if (landing(b)) {
        b.t = 0;
        b.height = 0;
        ++b.bounces;
        // Puppets keep 0.4..0.6 of their amplitude per landing, coins 0.3..0.7; vx is scaled by a
        // factor from 1 down to -1, so a landing can stop or reverse the drift.
        b.amplitude *= puppet ? 0.4 + 0.02 * GetRand(10) : 0.3 + 0.04 * GetRand(10);
        b.vx *= 1 - 0.2 * GetRand(10);
        if (a.celebration_sound_gate > sound_gate_open && b.bounces <= b.max_bounces)
            a.celebration_sound_gate = sound_requested;
        // The avatar's final landing, one past max_bounces, asks for the confirm sound.
        if (i == avatar_body && b.bounces == b.max_bounces + 1) request_confirm_sound(1);
    }
    if (b.t > 0 && b.bounces <= b.max_bounces) {
        follow_arc(b, puppet ? puppet_arc_k : coin_arc_k);
    } else if (b.bounces > b.max_bounces) {
        b.amplitude = 1;
        b.height -= drop_out_step;
    }
    // After its last landing, height is at most -100 here, so a body is removed on the very frame
    // it lands for the last time.
    if (b.bounces > b.max_bounces && b.height <= 0) b.alive = 0;
    // Bodies still waiting (t at 0 or below) are not drawn, although their x already moves.
    if (!b.alive || b.t <= 0) return;
    if (!puppet) {
        const float y = static_cast<float>(ground - b.amplitude * b.height + core::screen.y_offset);
        DrawRotaGraph2F(static_cast<float>(b.x), y, coin_pivot, coin_pivot, b.scale, b.angle, core::assets.coin01,
                        TRUE, FALSE);
    } else if (!a.celebration_showing) {
        if (i == avatar_body)
            draw_avatar_body(b);
        else
            draw_pet_body(b);
    }
}

// finished blocks update_celebration until take_mode's reset; the shake stops and the avatar
// returns to x 90 on ground 436.
void come_to_rest() {
    avatar::State& a = avatar::state;
    a.celebration_finished = 1;
    a.celebration_running = 0;
    a.celebration_shake = 0;
    core::shake_stage_y(0);
    a.pet_pose.tilt = 0;
    a.avatar_x = 90;
    a.ground_y = 436;
}

}  // namespace

void update_celebration(Celebration mode, int coins) {
    avatar::State& a = avatar::state;
    if (!take_mode(mode)) return;
    if (a.celebration_finished) return;
    if (a.celebration_latch && !a.celebration_started) start_bodies(coins);
    if (++a.celebration_sound_gate > sound_gate_max) a.celebration_sound_gate = sound_gate_max;
    // Stepped before landing_sound_and_shake reads the gate, so a landing in this loop is heard in
    // this frame.
    for (int i = 0; i < a.celebration_bodies; ++i) step(i);
    landing_sound_and_shake(a.celebration_sound_gate, a.celebration_shake, true);
    const bool any = std::any_of(a.celebration, a.celebration + a.celebration_bodies,
                                 [](const BouncingBody& b) { return b.alive != 0; });
    // running is set only after a body has stayed alive, and it is what lets later non-start calls
    // pass take_mode.
    if (any)
        a.celebration_running = 1;
    else
        come_to_rest();
}

}  // namespace avatar
