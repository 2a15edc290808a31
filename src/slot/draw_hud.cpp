#include "avatar/celebration.h"
#include "core/codes.h"
#include "kit/kit.h"
#include "media/player.h"
#include "quiz/question_screen.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "core/screen.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "slot/hud.h"
#include "slot/payout.h"
#include "slot/reward_events.h"
#include "slot/slot_state.h"

namespace slot {

namespace {

constexpr int question_shown = 2;
// Highlights of regions further right are drawn by the main loop, over the cabinet.
constexpr int hud_highlight_max_right = 100;
constexpr int led_slow = 1;
constexpr int led_game = 2;
constexpr int led_payout = 3;
constexpr int time_line_y = 72;
constexpr int title_line_y = 80;

void hover_highlight_left() {
    const core::Rect& r = core::frame_input.hover_rect;
    if (r.x2 > 0 && r.x2 <= hud_highlight_max_right)
        DrawExtendGraph(r.x1, r.y1, r.x2, r.y2, core::assets.mousescr, TRUE);
}

// Near-black bands over what lies above and below the 540-pixel stage.
void cover_bands() {
    const KitColor black = core::assets.near_black;
    DrawBox(160, 0, 800, core::screen.extra_h / 2 + 10, black, TRUE);
    DrawBox(160, core::screen.screen_h - core::screen.extra_h / 2 - 10, 800, core::screen.screen_h, black, TRUE);
}

// The player's time line, and its title line unless the media screen shows it.
void media_lines() {
    media::draw_time_line(core::screen.y_offset + time_line_y);
    if (core::scene_state.menu_screen != menu::media) media::draw_title_line(core::assets.text_font[3], core::screen.y_offset + title_line_y);
}

int led_mode() {
    if (slot::state.paid) return led_payout;
    return core::scene_state.scene < scene_code::result ? led_game : led_slow;
}

}  // namespace

// The reels are drawn before this, so the cabinet's transparent windows lie
// over them and the lamps over the cabinet.
void draw_hud(Hud hud) {
    if (hud == Hud::hidden) return;
    miss_shake();
    black_mat(core::scene_state.scene <= 2 ? 1 : 0);
    draw_correct_badge();
    avatar::update_coin_burst();
    media_lines();
    draw_review_badge();
    reel_area_slide();
    hover_highlight_left();
    if (quiz::state.question_state == question_shown) quiz::draw_question(core::scene_state.scene <= 2 ? 1 : 0);
    cover_bands();
    DrawGraph(0, core::screen.y_offset - 20, core::assets.background, TRUE);
    led_ring(led_mode());
    lamp_banks();
    win_line_lights();
    top_up(core::scene_state.scene == scene_code::hub ? 1 : 0);
    media::draw_failure_banner();
    lever(core::scene_state.scene < scene_code::result ? 1 : 0);
    tip_card(avatar::state.tip_offer);
    riichi_badges();
}

}  // namespace slot
