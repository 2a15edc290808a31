// Scene 5: the menu hub with its side buttons, panels and sub-screens.
#include "avatar/avatar.h"
#include "avatar/celebration.h"
#include "kit/kit.h"
#include "core/media_state.h"
#include "media/player.h"
#include "quiz/hub_pieces.h"
#include "quiz/question_screen.h"
#include "core/quiz_state.h"
#include "core/assets.h"
#include "core/input.h"
#include "shell/scenes.h"
#include "core/shell_state.h"
#include "slot/hud.h"
#include "slot/payout.h"
#include "slot/reels.h"
#include "slot/reward_events.h"
#include "core/slot_state.h"

namespace shell {

namespace {

constexpr int hub_reel = 4;  // a slide still running finishes in the hub

bool side_button_wanted(int k) {
    const media::State& m = media::state;
    switch (k) {
    case 0: return shell::state.window_mode > 0;
    case 1: return m.movie_playing || m.picture_shown;
    case 2: return m.track_enabled_total >= 2;
    default: return m.movie_playing || m.music_playing;
    }
}

}  // namespace

void draw_close_button() {
    if (!quiz::state.ui_hidden && shell::state.window_mode > 0)
        DrawGraph(940, 0, shell::assets.close, TRUE);
}

void draw_hover_highlight() {
    const shell::Rect& r = shell::state.hover_rect;
    DrawExtendGraph(r.x1, r.y1, r.x2, r.y2, shell::assets.mousescr, TRUE);
}

bool positive_multiple(int value, int of) { return value > 0 && value % of == 0; }

SceneEnd hub_scene() {
    shell::State& s = shell::state;
    const bool hidden = quiz::state.ui_hidden != 0;
    if (!hidden) {
        media::draw_picture_view();
        media::draw_movie_view(0);
    }
    slot::draw_back_panel();
    s.input_blocked = 0;
    slot::update_reels();
    avatar::update_celebration(0, 0);
    slot::draw_hud(1);
    if (hidden) {
        media::draw_picture_view();
        media::draw_movie_view(1);
    }
    for (int k = 0; k < side_button_count; ++k) quiz::side_button(k, side_button_wanted(k) && !hidden ? 1 : 0);
    quiz::coin_panel(hidden ? 0 : 1);
    slot::update_slide(hub_reel, slot::state.assist);
    slot::answer_time_badge();
    avatar::update_avatar();
    quiz::draw_choices(0);
    slot::review_banner();
    slot::weak_banner();
    quiz::pitch_indicator();
    quiz::milestone_picture(0);
    slot::miss_gag(0);

    if (menu_screen_step() == SceneEnd::normal) return SceneEnd::normal;

    if (!slot::state.slide_busy) ++s.scene_frames;
    if (s.scene_frames < blocked_scene_frames) s.input_blocked = 1;
    draw_close_button();
    if (!s.input_blocked && s.menu_screen == menu::hub) draw_hover_highlight();
    slot::streak_event(0);
    slot::miss_gag(0);
    quiz::jolt();
    quiz::draw_next_page_marker();
    hit_test(hit_screen::hub);
    media::media_keys();
    if (!s.input_blocked) hub_input();
    if (s.hit_code == 0 && quiz::state.hub_slide <= 0 && s.menu_screen == menu::game) slot::start_game();
    return SceneEnd::none;
}

}  // namespace shell
