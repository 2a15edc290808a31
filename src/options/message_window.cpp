// The speech window: it pops open over 20 frames with the game's overshoot
// while the avatar beside it talks, and its lines appear one after another.
#include "core/assets.h"
#include "core/motion.h"
#include "options/options_state.h"
#include "core/screen.h"
#include "kit/kit.h"
#include "options/exit_screen.h"

namespace options {

namespace {

constexpr int max_window_frames = 50;
constexpr int open_frames = 20;
constexpr int pivot_x = 400;
constexpr int pivot_y = 10;
constexpr int text_left = 370;       // lines start this far left of the window's anchor
constexpr int line_y[3] = {51, 95, 139};
constexpr int line_from[3] = {5, 9, 13};
constexpr int face_talking = 3;
constexpr int face_still = 0;
constexpr int last_syllable_frame = 17;

// The mouth opens on two frames out of every four while the window opens.
bool mouth_open(int frame) { return frame >= 4 && frame <= last_syllable_frame && frame % 4 < 2; }
bool syllable_sound(int frame) { return frame >= 4 && frame <= last_syllable_frame && frame % 4 == 0; }

}  // namespace

void message_window(int x, int y, const char16_t* line1, const char16_t* line2, const char16_t* line3, int font) {
    options::State& o = options::state;
    const core::Assets& a = core::assets;
    const int yo = core::screen.y_offset;
    o.talk_sink = 1;
    if (o.window_frames < max_window_frames) ++o.window_frames;
    const int frame = o.window_frames;
    talking_avatar(mouth_open(frame) ? face_talking : face_still);
    const double scale = slide_real(frame, 0, open_frames, 0.0, 1.0);
    if (syllable_sound(frame)) PlaySoundMem(a.talkusagi_wav, DX_PLAYTYPE_BACK, TRUE);
    DrawRotaGraph2(x, yo + y, pivot_x, pivot_y, scale, 0.0, a.mwin05a, TRUE, FALSE);
    const char16_t* lines[3] = {line1, line2, line3};
    for (int i = 0; i < 3; ++i)
        if (frame >= line_from[i]) DrawStringToHandle(x - text_left, yo + y + line_y[i], lines[i], a.white, font);
}

}  // namespace options
