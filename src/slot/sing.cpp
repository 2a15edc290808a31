// A click on the pitch strip: the avatar sings a note, higher the nearer the
// top of the strip the click fell.
#include "core/assets.h"
#include "core/frame_input.h"
#include "kit/kit.h"
#include "slot/reward_events.h"
#include "avatar/avatar.h"

namespace slot {

namespace {

constexpr int highest = 90000;
constexpr int lowest = 25000;
constexpr int strip_length = 160;
constexpr double per_pixel = 406.25;  // (highest - lowest) / strip_length

int pitch_for(int v) {
    if (v <= 0) return highest;
    if (v >= strip_length) return lowest;
    return static_cast<int>(highest - per_pixel * v);
}

}  // namespace

void sing() {
    const int voice = core::assets.sing_wav;
    SetFrequencySoundMem(pitch_for(core::frame_input.pitch_pos), voice);
    PlaySoundMem(voice, DX_PLAYTYPE_BACK, TRUE);
    avatar::start_sing_bob();
}

}  // namespace slot
