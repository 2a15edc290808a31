// Scene 4: the title fades in, fades to black, the stage appears behind the
// title avatar picture, and a key or click leads on to the hub.
#include "kit/kit.h"
#include "media/player.h"
#include "question_bank/question_bank.h"
#include "quiz/hub_pieces.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"
#include "core/input.h"
#include "shell/scenes.h"
#include "core/screen.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "core/sys_settings.h"
#include "shell/shell_state.h"
#include "slot/hud.h"
#include "slot/reels.h"

namespace shell {

namespace {

// These are counts of title_frames. The title picture is drawn while the count is below 120. The
// curtain's second argument becomes 1 once the count passes 100, and the stage is drawn from 120
// on.
constexpr int title_shown_frames = 120;   // the title picture, then the stage
constexpr int title_fade_out_after = 100; // curtain 1 falls from here on
// title_picture_counter must reach 17 before a key counts. frames_after_key is how many
// title-picture frames run after the key before the hub.
constexpr int title_picture_arrived = 17;
constexpr int frames_after_key = 12;

// Nothing is drawn from title_shown_frames on. The version text sits at fixed coordinates over the
// picture.
void draw_title(int frames) {
    if (frames >= title_shown_frames) return;
    const core::Assets& a = core::assets;
    DrawGraph(0, core::screen.y_offset, a.hazimerogo, FALSE);
    DrawFormatStringToHandle(589, core::screen.y_offset + 408, a.light_grey, a.georgia_28, u"v%d.%d%d%s", 10, 3,
                             5, core::settings.version_suffix.c_str());
}

// A key counts only once: after title_key_seen is set, later keys are ignored.
bool title_accepts_input() {
    return quiz::state.title_picture_counter >= title_picture_arrived &&
           shell::state.title_key_seen == 0;
}

}  // namespace

SceneEnd title_scene() {
    shell::State& s = shell::state;
    draw_title(s.title_frames);
    ++s.title_frames;
    quiz::curtain(1, s.title_frames <= title_fade_out_after ? 0 : 1);
    const bool stage = s.title_frames >= title_shown_frames;
    if (stage) {
        media::draw_movie_view(0);
        slot::draw_back_panel();
        slot::update_reels();
    }
    slot::draw_hud(stage ? slot::Hud::shown : slot::Hud::hidden);
    // The title picture updates only with the stage shown and curtain(0, 0) returning 1. After the
    // key, its argument drops to 0 and title_after_key counts up.
    if (stage && quiz::curtain(0, 0) == 1) {
        quiz::title_picture(s.title_key_seen ? 0 : 1);
        if (s.title_key_seen) ++s.title_after_key;
    }
    quiz::draw_next_page_marker();
    hit_test(hit_screen::plain);
    if ((any_answer_key() || core::frame_input.hit_code > 0) && title_accepts_input()) {
        request_key_click(1);
        s.title_key_seen = 1;
        quiz::set_next_page_marker(0);
    }
    // If the settings are incomplete, the title ends with their error result. Otherwise the
    // question text is cleared and the weights are normalised before the hub is entered.
    if (s.title_after_key >= frames_after_key) {
        if (core::settings.settings_incomplete > 0) return SceneEnd::settings_incomplete;
        question_bank::clear_question_text();
        question_bank::normalise_weights();
        core::set_scene(scene_code::hub);
        slot::enter_scene(scene_code::hub);
    }
    return SceneEnd::none;
}

}  // namespace shell
