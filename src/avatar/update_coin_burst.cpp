// Bonus coins of a special shot: each falls from just above the stage top,
// bounces once with a clink and a small shake, then sinks out of sight.
// Every slot a coin can be given is also moved, drawn and freed, so a burst
// that comes while earlier coins still fly is neither lost nor left holding
// its slots.
#include <cmath>

#include "avatar/bounce.h"
#include "avatar/celebration.h"
#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "core/screen.h"
#include "kit/kit.h"

namespace avatar {

namespace {

constexpr int not_started = -999;
constexpr double arc_k = 0.0035;
constexpr double ground = 550;
constexpr double coin_scale = 0.4;
constexpr double coin_pivot = 67;
constexpr int sound_gate_open = 2;  // a landing clinks once the gate is past this
constexpr double sink_step = 10;
constexpr double gone_below = -50;

void start(avatar::BouncingBody& b, int slot) {
    b.bounces = 0;
    b.height = 0;
    b.angle = 1 - 0.2 * GetRand(10);
    b.t = -(GetRand(10) + 2 * slot);
    b.max_bounces = 1;
    b.amplitude = 600 - GetRand(50);
    if (GetRand(3) == 0) {
        b.x = 150 + GetRand(350);
        b.vx = 0.025 * GetRand(20);
    } else {
        b.x = 500 + GetRand(350);
        b.vx = -0.025 * GetRand(20);
    }
}

void step(avatar::BouncingBody& b, int slot, int& gate) {
    if (b.t == not_started) start(b, slot);
    ++b.t;
    b.x = static_cast<int>(std::trunc(b.x + b.vx));  // the fraction is dropped every frame
    b.angle += b.vx * 0.03 * (b.bounces + 1);
    if (landing(b)) {
        b.t = 0;
        b.height = 0;
        ++b.bounces;
        b.amplitude *= 0.3 + 0.025 * GetRand(10);
        b.vx *= 1 + 0.05 * GetRand(10);
        if (gate > sound_gate_open && b.bounces <= b.max_bounces) gate = sound_requested;
    }
    if (b.t <= 0) return;
    if (b.bounces <= b.max_bounces) {
        follow_arc(b, arc_k);
    } else if (b.height <= 0) {
        b.amplitude = 1;
        b.height -= sink_step;
        if (b.height < gone_below) b.alive = 0;
    }
    if (!b.alive) return;
    const float y = static_cast<float>(ground - b.amplitude * b.height + core::screen.y_offset);
    DrawRotaGraph2F(static_cast<float>(b.x), y, coin_pivot, coin_pivot, coin_scale, b.angle, core::assets.coin01,
                    TRUE, FALSE);
}

}  // namespace

void spawn_coin_burst(int n) {
    avatar::State& a = avatar::state;
    for (int i = 0; i < n; ++i) {
        for (avatar::BouncingBody& b : a.burst) {
            if (b.alive) continue;
            b.alive = 1;
            b.t = not_started;
            a.burst_alive = 1;
            break;
        }
    }
}

void update_coin_burst() {
    avatar::State& a = avatar::state;
    if (!a.burst_alive) return;
    if (++a.burst_sound_gate > sound_gate_max) a.burst_sound_gate = sound_gate_max;
    bool any = false;
    for (int slot = 0; slot < avatar::burst_slots; ++slot) {
        avatar::BouncingBody& b = a.burst[slot];
        if (!b.alive) continue;
        step(b, slot, a.burst_sound_gate);
        any = any || b.alive;
    }
    landing_sound_and_shake(a.burst_sound_gate, a.burst_shake, false);
    if (!any) a.burst_alive = 0;
}

}  // namespace avatar
