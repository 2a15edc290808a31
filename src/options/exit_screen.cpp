// Menu screen 10: everything is stored on the first frame, then the avatar
// says goodbye for 99 frames and the program ends.
#include "options/exit_screen.h"

#include "core/assets.h"
#include "core/codes.h"
#include "core/options_state.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "media/player.h"
#include "options/save_file.h"

namespace options {

namespace {

constexpr int last_frame = 100;
constexpr int window_x = 850;
constexpr int window_y = 290;

// The player's position first, so the media settings carry it; both files
// are written even when the first fails.
bool save_everything() {
    media::remember_position();
    const bool main_saved = write_main_save();
    const bool media_saved = media::write_media_settings();
    return main_saved && media_saved;
}

}  // namespace

int exit_screen() {
    options::State& o = options::state;
    if (o.exit_frames == 0) {
        o.save_failed = save_everything() ? 0 : 1;
        o.exit_frames = 1;
    }
    ++o.exit_frames;
    core::block_input();
    message_window(o.anchor_dx + window_x, o.anchor_dy + window_y,
                   o.save_failed ? u"Save failed." : u"Save completed.", u"I hope to see you again.", u"",
                   core::assets.georgia_32);
    return o.exit_frames >= last_frame ? 1 : 0;
}

void save_on_close() {
    if (options::state.exit_frames > 0 || core::scene_state.menu_screen == menu::no_questions) return;
    save_everything();
}

}  // namespace options
