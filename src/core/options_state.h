// What the options screen and the save files remember.
#pragma once

namespace options {

struct State {
    int effect_volume_level = 7;   // 0..10
    int effect_volume = 135;       // 0..255, given to every sound effect
    int hub_media_view = 1;
};

extern State state;

void reset();

}  // namespace options
