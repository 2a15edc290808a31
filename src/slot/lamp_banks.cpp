/*
 * Draws the cabinet's stop-button, power and pay-line lamps each frame. Each lamp keeps a level in
 * slot::state, and level / 4 picks its image. While the game is paid, every lamp follows a
 * 40-frame blink table instead of fading toward its lit state.
 */
#include "kit/kit.h"
#include "core/assets.h"
#include "core/screen.h"
#include "core/scene_state.h"
#include "slot/hud.h"
#include "slot/slot_state.h"
#include "core/stage_layout.h"
#include "core/stage_shake.h"

namespace slot {

namespace {

constexpr int lamp_full = 8;
constexpr int blink_cycle = 40;

// Blink level by counter: the counter's last value for each level.
struct BlinkStep {
    int last;
    int level;
};
// Each entry holds its level up to counter value last. For example, counter 11 is past 9 and
// within 13, giving level 4.
constexpr BlinkStep button_blink[] = {{9, 1}, {13, 4}, {35, 8}, {39, 4}};  // stop buttons, power
constexpr BlinkStep line_blink[] = {{4, 0}, {9, 4}, {14, 8}, {30, 12}, {35, 8}, {39, 4}};

// Moves one step per frame, so eight frames take a lamp from dark to full, clamped to
// 0..lamp_full.
void normal(slot::Lamp& lamp, bool lit) {
    if (lit)
        lamp.level = lamp.level + 1 > lamp_full ? lamp_full : lamp.level + 1;
    else
        lamp.level = lamp.level > 0 ? lamp.level - 1 : 0;
}

template <int N>
void blink(slot::Lamp& lamp, const BlinkStep (&steps)[N]) {
    // The counter advances before the lookup and runs 0..39, and each table ends at 39, so every
    // value finds a level.
    lamp.blink = (lamp.blink + 1) % blink_cycle;
    for (const BlinkStep& s : steps) {
        if (lamp.blink <= s.last) {
            lamp.level = s.level;
            return;
        }
    }
}

void stop_buttons(bool paid) {
    slot::State& m = slot::state;
    const int y = core::screen.y_offset + stage::stop_y + 2 * core::stage_shake.shake_y;
    for (int k = 0; k < slot::reel_count; ++k) {
        slot::Lamp& lamp = m.stop_lamp[k];
        if (paid)
            blink(lamp, button_blink);
        else
            normal(lamp, core::scene_state.scene < k + 1);
        DrawGraph(stage::stop_x0 + stage::stop_dx * k + 2 * core::stage_shake.shake_x, y, core::assets.button01[lamp.level / 4], TRUE);
    }
}

void power_meter(bool paid) {
    slot::State& m = slot::state;
    const int y = core::screen.y_offset + stage::power_y + 2 * core::stage_shake.shake_y;
    for (int k = 0; k < slot::power_lamps; ++k) {
        slot::Lamp& lamp = m.power_lamp[k];
        if (paid)
            blink(lamp, button_blink);
        else
            normal(lamp, m.power >= 4 - k);
        // Lamp k lights once power reaches 4 - k, so power 2 lights lamps 2 and 3. Its image is k,
        // k + 4 or k + 8 by level.
        DrawGraph(stage::power_x0 + stage::power_dx * k + 2 * core::stage_shake.shake_x, y, core::assets.power[k + 4 * (lamp.level / 4)], TRUE);
    }
}

// Pay-line lamps shake only sideways. While blinking, the right column runs
// in the opposite order of the left.
void pay_line_lamps(bool paid) {
    slot::State& m = slot::state;
    const int bet = m.bet_lamps;
    // Row 1 lights from one bet lamp, row 0 from two, row 2 from three.
    const bool lit[slot::pay_rows] = {bet > 1, bet > 0, bet > 2};
    const int y_offset = core::screen.y_offset;
    for (int k = 0; k < slot::pay_rows; ++k) {
        slot::Lamp& lamp = m.line_lamp[k];
        if (paid)
            blink(lamp, line_blink);
        else
            normal(lamp, lit[k]);
        if (lamp.level <= 0) continue;
        const int handle = core::assets.linelight[lamp.level / 4];
        const int down_y = stage::line_y0 + stage::line_dy * k;
        const int up_y = stage::line_y0 + stage::line_dy * (slot::pay_rows - 1 - k);
        const int right_y = paid ? up_y : down_y;
        DrawGraph(stage::line_left_x + 2 * core::stage_shake.shake_x, y_offset + down_y, handle, TRUE);
        DrawGraph(stage::line_right_x + 2 * core::stage_shake.shake_x, y_offset + right_y, handle, TRUE);
    }
}

}  // namespace

void lamp_banks() {
    const bool paid = slot::state.paid != 0;
    stop_buttons(paid);
    power_meter(paid);
    pay_line_lamps(paid);
}

}  // namespace slot
