// Scenes 0, 1 and 2: one question each, with that many reels stopped.
#include "core/background_load.h"
#include "avatar/avatar.h"
#include "avatar/celebration.h"
#include "kit/kit.h"
#include "core/stage_layout.h"
#include "media/media_state.h"
#include "media/player.h"
#include "question_bank/question_bank.h"
#include "quiz/hub_pieces.h"
#include "quiz/question_screen.h"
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
#include "slot/reward_events.h"
#include "slot/slot_state.h"
#include "quiz/scene_entry.h"
#include "slot/coins.h"
#include "slot/avatar_cues.h"

namespace shell {

namespace {

// Both slot::reach_check() and the slot's reach_state are compared with these codes.
// reach_possible lets a due question start. reach_hopeless ends the game in the result scene.
constexpr int reach_possible = 2;
constexpr int reach_hopeless = 1;
// The miss gag plays on wrong-answer streaks that are multiples of this, such as 3 or 6; the
// result scene uses 5 instead.
constexpr int miss_gag_every = 3;
// The hover highlight of this screen covers only regions right of x 100 and
// below y 15 (the HUD draws those further left).
constexpr int hover_min_right = 100;
constexpr int hover_min_bottom = 15;

// Moves question_state from 1 (due) to 2 (shown). Answer marks are cleared only when
// prepare_question succeeds, but the panel slide, pending answer and reveal frame are reset either
// way.
void start_question() {
    if (question_bank::prepare_question()) quiz::clear_answer_marks();
    quiz::state.panel_slide = 0;
    core::set_answer_pending(0);
    quiz::state.reveal_frame = reveal_anew;
    quiz::state.question_state = 2;
}

// A question is prepared when one is due and no medium is still loading;
// in scene 2 a third reel that can no longer win ends the game early.
void prepare_or_skip() {
    quiz::State& q = quiz::state;
    slot::State& m = slot::state;
    const bool loading = core::background_load.media_loading != 0;
    // With the setting below 1, no reel check is made: a due question simply waits until no medium
    // is loading.
    if (core::settings.skip_hopeless_third < 1) {
        if (q.question_state == 1 && !loading) start_question();
        return;
    }
    // Either a fresh check or the stored reach_state can decide. A possible reach starts the
    // question once loading ends. A hopeless one leaves for the result scene at once, even while
    // loading, with late_stop set.
    const int r = slot::reach_check();
    if ((r == reach_possible || m.reach_state == reach_possible) && q.question_state == 1 && !loading)
        start_question();
    if ((slot::reach_check() == reach_hopeless || m.reach_state == reach_hopeless) && q.question_state == 1) {
        core::set_scene(scene_code::result);
        slot::enter_scene(scene_code::result);
        // question_state 0 keeps later frames from preparing or skipping again.
        q.question_state = 0;
        m.late_stop = 1;
        slot::announce_no_line();
    }
}

// Runs while wrong_wait counts up after a wrong answer. It marks the correct choice's row and
// blocks input. Once the count passes wrong_wait_frames, the wait resets and scene k is entered
// again.
void draw_wrong_answer_mark(int k) {
    shell::State& s = shell::state;
    DrawGraph(stage::answer_x0 - quiz::state.panel_extra, core::screen.extra_h + stage::answer_row_top(question_bank::state.correct_choice),
              core::assets.seikaiwaku, TRUE);
    ++s.wrong_wait;
    core::block_input();
    if (s.wrong_wait > core::settings.wrong_wait_frames) {
        s.wrong_wait = 0;
        slot::enter_scene(k);
    }
}

}  // namespace

// One frame of scenes 0 to 2, where k is also the number of reels already stopped. Question
// preparation comes first, then drawing from back to front, then the reward events. Input comes
// last, so every block set earlier in the frame stops judge_answer.
void question_scene() {
    shell::State& s = shell::state;
    slot::State& m = slot::state;
    const quiz::State& q = quiz::state;
    const int k = core::scene_state.scene;
    prepare_or_skip();

    media::draw_picture_view();
    media::draw_movie_view(0);
    slot::draw_back_panel();
    core::unblock_input();
    quiz::state.elapsed_ms = GetNowCount() - question_bank::state.question_start_time;
    // The timer counts a press only while an answer is pending and a key or a hit region is
    // present this frame.
    slot::answer_timer(core::scene_state.answer_pending == 1 && (any_answer_key() || core::frame_input.hit_code > 0) ? 1 : 0);

    slot::update_reels();
    avatar::update_celebration(avatar::Celebration::double_speed, 0);
    // Reel k-1 is the one stopped last. In scene 0 there is none, which the k >= 1 test guards
    // before the index is used.
    if (k >= 1 && m.reel_offset[k - 1] == 0 && m.reel_speed[k - 1] == 0) m.settled_guard = 1;
    slot::draw_hud(slot::Hud::shown);
    for (int b = 0; b < side_button_count; ++b) quiz::side_button(b, 0, media::state.paused);
    quiz::coin_panel(quiz::PanelMove::slide_in, slot::coin_figures());
    slot::update_slide(k - 1, m.assist);
    slot::answer_time_badge();
    if (avatar::update_avatar(slot::avatar_cues())) slot::spend_assist();
    // Choices are drawn active only while the question is shown (question_state 2).
    quiz::draw_choices(q.question_state == 2 ? 1 : 0);
    slot::review_banner();
    slot::weak_banner();
    quiz::pitch_indicator();
    draw_close_button();

    // While media loads, input stays blocked. Otherwise the hover highlight needs free input, no
    // wrong-answer wait, and a hover rectangle reaching past the HUD's corner.
    if (core::background_load.media_loading) {
        core::block_input();
    } else if (!core::frame_input.input_blocked && s.wrong_wait == 0 && core::frame_input.hover_rect.x2 > hover_min_right &&
               core::frame_input.hover_rect.y2 > hover_min_bottom) {
        draw_hover_highlight();
    }
    // Only scene 2 judges lines here, once reel 1 has no offset and no slide is running.
    if (k == 2 && m.reel_offset[1] == 0 && !m.slide_busy) slot::judge_lines(1);
    slot::streak_event(positive_multiple(q.correct_streak, streak_celebration_every) ? 1 : 0);
    slot::miss_gag(positive_multiple(q.wrong_streak, miss_gag_every) ? 1 : 0);
    quiz::jolt();

    // Scene frames count only while no slide runs, so the first blocked_scene_frames (25) of input
    // blocking last beyond any slide.
    if (!m.slide_busy) core::count_scene_frame();
    // time_badge was already read by answer_time_badge above. Clearing it makes a set flag start
    // the badge only once.
    m.time_badge = 0;
    if (core::scene_state.scene_frames < blocked_scene_frames) core::block_input();
    // While the wrong-answer wait runs, no regions are hit-tested.
    if (s.wrong_wait > 0) draw_wrong_answer_mark(k);
    if (s.wrong_wait == 0) hit_test(hit_screen::question);

    // The pitch strip sings once per entry. pitch_edge drops to 0 after singing and is re-armed
    // only on a frame when the strip is not hit. No answer is judged while the strip is hit.
    if (!core::frame_input.input_blocked && core::frame_input.hit_code == hit::pitch_strip) {
        if (s.pitch_edge == 1) {
            slot::sing();
            s.pitch_edge = 0;
        }
        return;
    }
    s.pitch_edge = 1;
    if (!core::frame_input.input_blocked) judge_answer();
}

}  // namespace shell
