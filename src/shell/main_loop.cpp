/*
 * Runs the program one frame at a time. enter_main_loop sets the title, starting scene, volumes
 * and optional bonus. Each main_loop_frame then clears and reads input, updates media and window
 * mode, runs the current scene, draws notices and focus, and flips. Every stop goes through
 * end_loop, which stores loop_result, and closing or a stop signal goes through close_window,
 * which saves first.
 */
#include "shell/main_loop.h"

#include <cstdio>

#include "core/background_load.h"
#include "slot/coins.h"
#include "kit/kit.h"
#include "kit/kit_run.h"
#include "media/media_state.h"
#include "media/player.h"
#include "options/exit_screen.h"
#include "platform/platform.h"
#include "question_bank/question_bank.h"
#include "core/assets.h"
#include "core/focus.h"
#include "core/input.h"
#include "core/notices.h"
#include "shell/scenes.h"
#include "core/screen.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "core/sys_settings.h"
#include "core/window_form.h"
#include "shell/shell_state.h"
#include "shell/window.h"
#include "slot/slot_state.h"

namespace shell {

namespace {

constexpr int bonus_coins = 100000;

// Returns false, so a caller can record the result and end the frame in one statement.
bool end_loop(int result) {
    shell::state.loop_result = result;
    return false;
}

// The window is closing (the desktop's close or the close corner) or a stop
// signal came: the learner's progress is saved first, without a goodbye. A
// window whose progress could not be saved stays open and says so; a second
// close leaves without saving. A stop signal cannot wait: it says so on the
// terminal and ends.
bool close_window() {
    const int signal = kit::stop_signal();
    const options::SaveOnClose saved = options::save_on_close();
    if (signal != 0) {
        std::fprintf(stderr, "reelwise: ended by signal %d; %s\n", signal,
                     saved == options::SaveOnClose::saved || saved == options::SaveOnClose::not_needed
                         ? "the progress is saved"
                         : "the progress could not be saved");
        return end_loop(0);
    }
    // cancel_close and withdraw_quit clear this close request, and returning true lets the loop
    // carry on.
    if (saved == options::SaveOnClose::failed) {
        notices::post(u"Your progress could not be saved (system/save_rwz.dat).",
                      u"Close again to leave without saving, or try Exit later.");
        kit::cancel_close();
        core::withdraw_quit();
        return true;
    }
    return end_loop(0);
}

// Only title and hub can end the program. Any scene code not listed runs the question scene.
SceneEnd run_scene() {
    switch (core::scene_state.scene) {
    case scene_code::title: return title_scene();
    case scene_code::hub: return hub_scene();
    case scene_code::result: result_scene(); return SceneEnd::none;
    default: question_scene(); return SceneEnd::none;
    }
}

}  // namespace

bool enter_main_loop() {
    SetMainWindowText(core::settings.title_text.c_str());
    core::set_scene(scene_code::title);
    media::set_music_step(media::music_volume_step(-1));
    media::set_movie_step(media::movie_volume_step(-1));
    // A bonus_coins_flag of 1 adds 100000 coins on every entry to the loop.
    if (core::settings.bonus_coins_flag == 1) slot::add_coins(bonus_coins);
    question_bank::log_question();
    // If the window is already closing, progress is saved and no frame runs.
    if (ProcessMessage() == 0) return true;
    options::save_on_close();
    return false;
}

bool main_loop_frame() {
    shell::State& s = shell::state;
    // frame_count is passed before it is incremented, so the first frame is numbered 0.
    kit::begin_frame(s.frame_count++);
    // A failed clear or key read ends the loop with 0 without going through close_window, so
    // nothing is saved.
    if (ClearDrawScreen() != 0) return end_loop(0);
    if (GetHitKeyStateAll(core::frame_input.key_state) != 0) return end_loop(0);
    core::read_focus_keys();
    if (!media::state.movie_playing)
        DrawBox(20, core::screen.y_offset + 10, 940, core::screen.y_offset + 534, core::assets.panel, TRUE);
    if (media::state.player_started == 1) {
        media::update_tracks();
        media::update_picture(0);
        if (!core::background_load.media_loading) media::player_control(0, 0);
    }
    apply_window_mode();

    switch (run_scene()) {
    case SceneEnd::normal: return end_loop(0);
    case SceneEnd::settings_incomplete: return end_loop(1);
    case SceneEnd::none: break;
    }

    draw_notices();
    core::draw_focus();
    request_confirm_sound(0);
    request_key_click(0);
    // The quit check comes after drawing but before the flip, so a frame that asks to quit is
    // never shown.
    if (core::window_form.quit_requested == 1) return close_window();
    // The kit keeps the frames at 60 a second of real time.
    ScreenFlip();
    if (ProcessMessage() != 0) return close_window();
    // With frame_limit 3, the loop ends after the third flip, when frame_count is 3.
    if (s.frame_limit > 0 && s.frame_count >= s.frame_limit) return end_loop(0);
    return true;
}

int run_main_loop() {
    if (!enter_main_loop()) return 0;
    while (main_loop_frame()) {}
    return shell::state.loop_result;
}

}  // namespace shell
