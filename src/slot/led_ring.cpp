#include <cstdlib>

#include "kit/kit.h"
#include "core/assets.h"
#include "core/screen.h"
#include "slot/hud.h"
#include "slot/slot_state.h"
#include "core/stage_shake.h"

namespace slot {

namespace {

// Four LEDs along the top, two on the left, two on the right.
constexpr int led_x[slot::led_count] = {144, 241, 721, 818, 33, 33, 926, 926};
constexpr int led_y[slot::led_count] = {33, 33, 33, 33, 333, 435, 134, 236};
// The frame is |phase| divided by this.
constexpr int led_divisor[slot::led_count] = {6, 5, 5, 6, 7, 7, 7, 7};

struct RingMode {
    int speed;
    int start[slot::led_count];
    int wrap;  // a phase above this starts again at -wrap
};
constexpr RingMode ring_modes[] = {
    {0, {}, 0},
    {1, {0, 14, 29, -34, -14, -29, -14, 9}, 39},
    {3, {0, 16, 32, 48, -16, -32, -28, -12}, 44},
    {6, {49, 37, -24, -38, 36, 24, 12, 0}, 54},
};

}  // namespace

void led_ring(int mode) {
    slot::State& m = slot::state;
    const RingMode& ring = ring_modes[mode];
    if (mode != m.led_mode) {
        m.led_mode = mode;
        m.led_speed = ring.speed;
        for (int i = 0; i < slot::led_count; ++i) m.led_phase[i] = ring.start[i];
    }
    if (mode == 0) return;
    const int y_offset = core::screen.y_offset;
    for (int i = 0; i < slot::led_count; ++i) {
        int& phase = m.led_phase[i];
        phase += m.led_speed;
        if (phase > ring.wrap) phase = -ring.wrap;
        const int handle = core::assets.ledlight[std::abs(phase) / led_divisor[i]];
        DrawGraph(led_x[i] - 21 + 2 * core::stage_shake.shake_x, y_offset + led_y[i] - 35 + 2 * core::stage_shake.shake_y, handle, TRUE);
    }
}

}  // namespace slot
