// Scene 3: the game's result: lines judged, the pay-out counted, then any key
// or click (the next-page marker blinks meanwhile) returns to the hub.
#include "avatar/avatar.h"
#include "avatar/celebration.h"
#include "history/history.h"
#include "media/player.h"
#include "quiz/hub_pieces.h"
#include "quiz/question_screen.h"
#include "quiz/quiz_state.h"
#include "core/input.h"
#include "shell/scenes.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "slot/hud.h"
#include "slot/payout.h"
#include "slot/reels.h"
#include "slot/reward_events.h"
#include "slot/slot_state.h"
#include "slot/coins.h"
#include "slot/avatar_cues.h"

namespace shell {

namespace {

// The result scene watches the third reel, index 2.
constexpr int last_reel = 2;
constexpr int winning_score = 10;       // score above 9: a line won
// After a win, a milestone picture shows once net coins reach 500 times milestone_level. For
// example, level 2 needs 1000 coins, and 1234 coins passes 2 to the picture.
constexpr int coins_per_milestone = 500;
constexpr int miss_gag_every = 5;

}  // namespace

void result_scene() {
    slot::State& m = slot::state;
    const quiz::State& q = quiz::state;
    media::draw_picture_view();
    media::draw_movie_view(0);
    slot::draw_back_panel();
    core::unblock_input();
    slot::update_reels();
    const bool won = m.score >= winning_score;
    // paid is set to 1 below on each won frame. So the celebration's start value is chosen only on
    // frames after paid has become 1, and only without an assist.
    const bool paid_win = m.assist == 0 && won && m.paid == 1;
    avatar::update_celebration(paid_win ? avatar::Celebration::start : avatar::Celebration::carry_on, m.payout);
    if (m.reel_offset[last_reel] == 0 && m.reel_speed[last_reel] == 0) m.settled_guard = 1;
    slot::draw_hud(slot::Hud::shown);
    quiz::coin_panel(quiz::PanelMove::slide_in, slot::coin_figures());
    // On each frame of a won result, the pay-out is worked out and stepped, not just once.
    if (won) {
        slot::payout_amount();
        slot::payout_step(1);
        m.paid = 1;
    }
    slot::update_slide(last_reel, m.assist);
    slot::answer_time_badge();
    if (avatar::update_avatar(slot::avatar_cues())) slot::spend_assist();
    quiz::draw_choices(0);
    slot::review_banner();
    slot::weak_banner();
    if (m.net_coins >= coins_per_milestone * quiz::state.milestone_level && won)
        quiz::milestone_picture(m.net_coins / coins_per_milestone);
    // Lines are judged once the third reel has no offset and no slide is running.
    if (m.reel_offset[last_reel] == 0 && !m.slide_busy) slot::judge_lines(1);

    draw_close_button();
    slot::streak_event(positive_multiple(q.correct_streak, streak_celebration_every) ? 1 : 0);
    slot::miss_gag(positive_multiple(q.wrong_streak, miss_gag_every) ? 1 : 0);
    quiz::jolt();
    if (!m.slide_busy) core::count_scene_frame();
    m.time_badge = 0;
    if (core::scene_state.scene_frames < blocked_scene_frames) core::block_input();
    hit_test(hit_screen::plain);

    // Once a key is taken, the hub's blinking marker says so.
    const bool waits = !core::frame_input.input_blocked && q.panel_slide <= 0;
    quiz::state.next_page_marker = waits ? 1 : 0;
    quiz::draw_next_page_marker();
    if (waits) quiz::draw_key_hint();
    slot::no_line_notice();
    // On leaving, a click is requested only if no answer is pending. History receives the pay-out
    // on a win, or 0 on a loss, before the hub is entered.
    if (waits && (any_answer_key() || core::frame_input.hit_code > 0)) {
        if (!core::scene_state.answer_pending) request_key_click(1);
        core::set_answer_held(0);
        quiz::state.next_page_marker = 0;
        core::set_scene(scene_code::hub);
        history::note_game_end(won ? m.payout : 0);
        slot::enter_scene(scene_code::hub);
    }
}

}  // namespace shell
