// The hub's sub-screens, checked in this order each frame; a screen that
// ends its step skips the checks after it. Every screen but 0 blocks the
// hub's input while it runs.
#include "avatar/avatar_state.h"
#include "avatar/shop.h"
#include "kit/kit.h"
#include "media/media_library.h"
#include "media/player.h"
#include "options/exit_screen.h"
#include "options/options_screen.h"
#include "quiz/hub_pieces.h"
#include "quiz/quiz_state.h"
#include "quiz/results_screen.h"
#include "quiz/set_panel.h"
#include "shell/scenes.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "core/window_form.h"
#include "shell/shell_state.h"
#include "core/stage_cover.h"
#include "slot/slot_state.h"
#include "quiz/panel.h"

namespace shell {

namespace {

constexpr int track_next = 1;
constexpr int track_previous = 2;
constexpr int leave_full_frames = 20;
constexpr int exit_wait_ms = 100;

// A sub-screen in front of the hub: pad out, run it, back to the hub on 1.
SceneEnd run_screen(int (*screen)()) {
    quiz::menu_pad(quiz::pad::out);
    core::block_input();
    if (screen() == 1) core::set_menu_screen(menu::hub);
    return SceneEnd::none;
}

// The results show the slot's best balance, which the quiz below it cannot read.
int results_screen() { return quiz::run_results_screen(slot::state.best_coins); }

// The shop, below the quiz and the slot, is handed the balance; the page
// marker while it is open and the panel's close are done here.
int shop_screen() {
    if (!avatar::state.shop_closing) quiz::set_next_page_marker(1);
    if (avatar::update_shop(slot::state.coins) != 1) return 0;
    leave_panel();
    return 1;
}

SceneEnd leave_program(int (*screen)()) {
    quiz::menu_pad(quiz::pad::out);
    core::block_input();
    if (screen() != 1) return SceneEnd::none;
    WaitTimer(exit_wait_ms);
    DxLib_End();
    return SceneEnd::normal;
}

}  // namespace

SceneEnd menu_screen_step() {
    shell::State& s = shell::state;
    if (core::scene_state.menu_screen == menu::hub) quiz::menu_pad(quiz::pad::in);
    if (core::scene_state.menu_screen == menu::game) {
        quiz::menu_pad(quiz::pad::out);
        core::block_input();
        if (quiz::state.hub_slide < 1) core::set_answer_pending(1);
    }
    if (core::scene_state.menu_screen == menu::tip) {
        quiz::menu_pad(quiz::pad::out);
        core::block_input();
        avatar::state.menu_walk_request = 1;
        if (core::scene_state.tip_active == 0) core::set_menu_screen(menu::hub);
        return SceneEnd::none;
    }
    if (core::scene_state.menu_screen == menu::previous_track) {
        quiz::menu_pad(quiz::pad::in);
        core::block_input();
        core::set_menu_screen(media::track_step(track_previous));
    }
    if (core::scene_state.menu_screen == menu::next_track) {
        quiz::menu_pad(quiz::pad::in);
        core::block_input();
        core::set_menu_screen(media::track_step(track_next));
    }
    if (core::scene_state.menu_screen == menu::leave_full) {
        quiz::menu_pad(quiz::pad::in);
        core::block_input();
        if (s.leave_full_counter == 0 && core::window_form.window_mode > 0) core::window_form.window_mode = -1;
        if (++s.leave_full_counter >= leave_full_frames) {
            s.leave_full_counter = 0;
            core::set_menu_screen(menu::hub);
        }
        return SceneEnd::none;
    }
    if (core::scene_state.menu_screen == menu::results) return run_screen(results_screen);
    if (core::scene_state.menu_screen == menu::set_panel) {
        quiz::menu_pad(quiz::pad::out);
        core::block_input();
        if (quiz::run_set_panel() == 1) {
            core::set_menu_screen(menu::media);
            core::cover_stage();
        }
    }
    if (core::scene_state.menu_screen == menu::shop) return run_screen(shop_screen);
    if (core::scene_state.menu_screen == menu::media) return run_screen(media::media_screen);
    if (core::scene_state.menu_screen == menu::options) return run_screen(options::options_screen);
    if (core::scene_state.menu_screen == menu::view_toggle) return run_screen(quiz::run_view_toggle);
    if (core::scene_state.menu_screen == menu::exit) return leave_program(options::exit_screen);
    if (core::scene_state.menu_screen == menu::no_questions) return leave_program(options::no_question_screen);
    return SceneEnd::none;
}

}  // namespace shell
