// The key click and the confirmation chime: requested during a frame, played
// by the main loop at its end, at most one of each in six frames.
#include "kit/kit.h"
#include "core/assets.h"
#include "core/input.h"
#include "core/frame_input.h"

namespace {

constexpr int lock_frames = 6;

// Shared by both sounds: a request while the lock runs is dropped; only the
// main loop's flush (flag 0) plays and advances the lock.
template <typename Play>
void feedback(int flag, int& request, int& lock, Play play) {
    if (flag == 1) {
        if (lock == 0) request = 1;
        return;
    }
    if (request) {
        play();
        ++lock;
        request = 0;
    }
    if (lock > 0 && ++lock > lock_frames) lock = 0;
}

}  // namespace

void request_key_click(int flag) {
    feedback(flag, core::frame_input.click_request, core::frame_input.click_lock, [] {
        // key1 for 0..2, key2 for 3, key3 for 4
        const int r = GetRand(4);
        const core::Assets& a = core::assets;
        const int sound = r <= 2 ? a.key1_wav : r == 3 ? a.key2_wav : a.key3_wav;
        PlaySoundMem(sound, DX_PLAYTYPE_BACK, TRUE);
    });
}

void request_confirm_sound(int flag) {
    feedback(flag, core::frame_input.chime_request, core::frame_input.chime_lock,
             [] { PlaySoundMem(core::assets.cca_wav, DX_PLAYTYPE_BACK, TRUE); });
}
