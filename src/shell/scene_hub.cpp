// Scene 5: the menu hub with its side buttons, panels and sub-screens.
#include "avatar/avatar.h"
#include "avatar/celebration.h"
#include "kit/kit.h"
#include "media/media_state.h"
#include "media/player.h"
#include "quiz/hub_pieces.h"
#include "quiz/question_screen.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"
#include "core/input.h"
#include "shell/scenes.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "core/window_form.h"
#include "slot/hud.h"
#include "slot/payout.h"
#include "slot/reels.h"
#include "slot/reward_events.h"
#include "slot/slot_state.h"
#include "core/stage_cover.h"
#include "slot/coins.h"
#include "slot/avatar_cues.h"

namespace shell {

namespace {

constexpr int hub_reel = 4;  // a slide still running finishes in the hub

// Side button 0 is wanted in full screen, 1 with a movie or picture up, 2 with at least two
// tracks, and any other k while a movie or music plays. These match the enable tests of the hub
// regions 9, 88, the track pair and the playback trio.
bool side_button_wanted(int k) {
    const media::State& m = media::state;
    switch (k) {
    case 0: return core::window_form.window_mode > 0;
    case 1: return m.movie_playing || m.picture_shown;
    case 2: return m.track_enabled_total >= 2;
    default: return m.movie_playing || m.music_playing;
    }
}

}  // namespace

void draw_close_button() {
    if (!core::stage_cover.ui_hidden && core::window_form.window_mode > 0)
        DrawGraph(940, 0, core::assets.close, TRUE);
}

void draw_hover_highlight() {
    const core::Rect& r = core::frame_input.hover_rect;
    // Draws the rectangle held in frame_input.hover_rect; hub_scene calls this before this frame's
    // hit_test.
    DrawExtendGraph(r.x1, r.y1, r.x2, r.y2, core::assets.mousescr, TRUE);
}

// Zero and negative values give false; 120 of 60 gives true.
bool positive_multiple(int value, int of) { return value > 0 && value % of == 0; }

SceneEnd hub_scene() {
    // With the interface hidden, picture and movie are drawn after the reels and HUD rather than
    // before, and the movie view gets 1 instead of 0.
    const bool hidden = core::stage_cover.ui_hidden != 0;
    if (!hidden) {
        media::draw_picture_view();
        media::draw_movie_view(0);
    }
    slot::draw_back_panel();
    core::unblock_input();
    slot::update_reels();
    avatar::update_celebration(avatar::Celebration::carry_on, 0);
    slot::draw_hud(slot::Hud::shown);
    if (hidden) {
        media::draw_picture_view();
        media::draw_movie_view(1);
    }
    for (int k = 0; k < side_button_count; ++k) quiz::side_button(k, side_button_wanted(k) && !hidden ? 1 : 0, media::state.paused);
    quiz::coin_panel(hidden ? quiz::PanelMove::slide_out : quiz::PanelMove::slide_in, slot::coin_figures());
    slot::update_slide(hub_reel, slot::state.assist);
    slot::answer_time_badge();
    // The assist is spent only on frames where update_avatar returns true.
    if (avatar::update_avatar(slot::avatar_cues())) slot::spend_assist();
    quiz::draw_choices(0);
    slot::review_banner();
    slot::weak_banner();
    quiz::pitch_indicator();
    quiz::milestone_picture(0);
    slot::miss_gag(0);

    // After the exit screens call DxLib_End, nothing more is drawn.
    if (menu_screen_step() == SceneEnd::normal) return SceneEnd::normal;

    // Scene frames stop counting while a slide is busy, so the input block of the first
    // blocked_scene_frames frames outlasts the slide.
    if (!slot::state.slide_busy) core::count_scene_frame();
    if (core::scene_state.scene_frames < blocked_scene_frames) core::block_input();
    draw_close_button();
    if (!core::frame_input.input_blocked && core::scene_state.menu_screen == menu::hub) draw_hover_highlight();
    slot::streak_event(0);
    slot::miss_gag(0);
    quiz::jolt();
    quiz::draw_next_page_marker();
    // Hit testing comes after the drawing, so the codes hub_input reads come from this frame's
    // pointer.
    hit_test(hit_screen::hub);
    media::media_keys();
    if (!core::frame_input.input_blocked) hub_input();
    // The game starts only when nothing was hit, hub_slide is at or below 0, and the game screen
    // is selected.
    if (core::frame_input.hit_code == 0 && quiz::state.hub_slide <= 0 && core::scene_state.menu_screen == menu::game) slot::start_game();
    return SceneEnd::none;
}

}  // namespace shell
