// Menu screen 10: everything is stored on the first frame, then the avatar
// says goodbye for 99 frames and the program ends. When the learner's
// progress could not be stored, the goodbye waits instead: Enter tries again,
// Esc leaves without saving.
#include "options/exit_screen.h"

#include "core/assets.h"
#include "core/codes.h"
#include "media/media_state.h"
#include "core/notices.h"
#include "options/options_state.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "kit/kit.h"
#include "media/player.h"
#include "options/save_file.h"

namespace options {

namespace {

constexpr int last_frame = 100;
constexpr int window_x = 850;
constexpr int window_y = 290;

bool key_down(int key) { return core::frame_input.key_state[key] != 0; }

// The player's position first, so the media settings carry it; both files
// are written even when the first fails. The learner's progress is the main
// save: only its failure counts as a failed save; the player's settings
// failing is told on its own.
bool save_everything() {
    media::remember_position();
    const bool main_saved = write_main_save();
    if (!media::write_media_settings() && !media::state.settings_blocked)
        notices::post(u"The player settings (save_gk.dat) could not be saved;",
                      u"the last ones stay as they were.");
    return main_saved;
}

void save_and_remember() { options::state.save_failed = save_everything() ? 0 : 1; }

// Enter or Esc, once per press: 1 try again, 2 leave, 0 neither.
int failure_choice() {
    options::State& o = options::state;
    const bool retry = key_down(DIK_RETURN) || key_down(DIK_NUMPADENTER);
    const bool leave = key_down(DIK_ESCAPE);
    if (!retry && !leave) {
        o.choice_keys_held = 0;
        return 0;
    }
    if (o.choice_keys_held) return 0;
    o.choice_keys_held = 1;
    return retry ? 1 : 2;
}

}  // namespace

int exit_screen() {
    options::State& o = options::state;
    if (o.exit_frames == 0) {
        save_and_remember();
        o.exit_frames = 1;
        o.choice_keys_held = 1;  // the key that opened the exit is not a choice
    }
    core::block_input();
    const core::Assets& a = core::assets;
    if (o.save_failed) {
        const int choice = failure_choice();
        if (choice == 1) save_and_remember();
        if (choice == 2) return 1;
        if (o.save_failed) {
            message_window(o.anchor_dx + window_x, o.anchor_dy + window_y, u"Save failed.",
                           u"Enter: try again", u"Esc: leave without saving", a.georgia_32);
            return 0;
        }
    }
    ++o.exit_frames;
    message_window(o.anchor_dx + window_x, o.anchor_dy + window_y,
                   u"Save completed.", u"I hope to see you again.", u"", a.georgia_32);
    return o.exit_frames >= last_frame ? 1 : 0;
}

SaveOnClose save_on_close() {
    const options::State& o = options::state;
    if (o.exit_frames > 0 || core::scene_state.menu_screen == menu::no_questions) return SaveOnClose::not_needed;
    // A second close after a failed save leaves without saving.
    if (o.save_failed) return SaveOnClose::given_up;
    save_and_remember();
    return o.save_failed ? SaveOnClose::failed : SaveOnClose::saved;
}

}  // namespace options
