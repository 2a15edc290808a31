#include "kit/kit.h"
#include "media/media_state.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"
#include "core/screen.h"
#include "core/scene_state.h"
#include "slot/hud.h"
#include "slot/slot_state.h"
#include "avatar/avatar_state.h"

namespace slot {

namespace {

constexpr int full_level = 14;
constexpr int fade_out_per_frame = 2;
constexpr int shown_after_reveal = 22;

int frame_for_level(int level) {
    if (level <= 2) return 0;
    if (level <= 6) return (level - 1) / 2;
    return 3;
}

void draw_mat(int frame) {
    const int y_offset = core::screen.y_offset;
    DrawExtendGraph(96, y_offset + 52, 865, y_offset + 498, core::assets.blackmatflashx3[frame], TRUE);
}

}  // namespace

// The mat darkens the stage behind an open question and fades when an answer
// is held; over a media background it only shows the avatar's special-move flash.
void black_mat(int active) {
    slot::State& m = slot::state;
    const bool media_background = media::state.movie_playing || media::state.picture_shown;
    int& level = m.black_mat_level;
    const int flash = avatar::state.black_mat_flash_index;
    if (media_background && level == 0) {
        if (flash >= 1 && flash <= 4) draw_mat(flash - 1);
        return;
    }
    if (media_background) active = 0;
    if (quiz::state.reveal_frame > shown_after_reveal && level > 0) draw_mat(frame_for_level(level));
    if (active && core::scene_state.answer_held == 0)
        level = level + 1 > full_level ? full_level : level + 1;
    else
        level = level - fade_out_per_frame < 0 ? 0 : level - fade_out_per_frame;
}

}  // namespace slot
