/*
 * Maps the effect-volume level 0..10 through a table to the effect volume. volume_step lowers the
 * level on direction 0 and raises it on 1, held within 0 and 10, then applies it.
 */
#include "core/assets.h"
#include "options/options_state.h"
#include "options/options_screen.h"

namespace options {

namespace {

constexpr int max_level = 10;
constexpr int effect_volume_table[max_level + 1] = {0, 20, 40, 60, 80, 100, 120, 135, 160, 195, 230};

}  // namespace

void look_up_effect_volume() {
    options::State& o = options::state;
    // A level outside the table keeps the volume it had.
    if (o.effect_volume_level < 0 || o.effect_volume_level > max_level) return;
    set_effect_volume(effect_volume_table[o.effect_volume_level]);
}

void volume_step(int direction) {
    options::State& o = options::state;
    if (direction == 0 && o.effect_volume_level > 0) --o.effect_volume_level;
    if (direction == 1 && o.effect_volume_level < max_level) ++o.effect_volume_level;
    look_up_effect_volume();
}

}  // namespace options
