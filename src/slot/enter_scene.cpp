#include "core/avatar_state.h"
#include "kit/kit.h"
#include "core/media_state.h"
#include "question_bank/question_bank_state.h"
#include "core/quiz_state.h"
#include "core/scene_state.h"
#include "slot/payout.h"
#include "slot/reels.h"
#include "slot/reward_events.h"
#include "core/slot_state.h"

namespace slot {

void enter_scene(int k) {
    slot::State& m = slot::state;
    quiz::State& q = quiz::state;
    question_bank::State& b = question_bank::state;
    if (k >= 0 && k <= 2) {
        q.question_state = 1;
        m.slide_row = 2;
        m.settled_guard = 0;
        update_slide(0, 0);
        core::set_scene_frames(0);
        m.correct_flash = 0;
        core::set_answer_result(0);
        q.correct_shown = 0;
        q.panel_slide = 0;
        core::set_answer_pending(0);
        question_bank::restart_question_clock();
        q.elapsed_ms = 0;
        q.no_score = 0;
    } else if (k == 3) {
        core::set_answer_held(1);
        b.review_flag = false;
        b.weak_flag = false;
        m.settled_guard = 0;
        q.reveal_frame = 23;
        core::set_menu_screen(0);
        core::set_scene_frames(0);
        m.correct_flash = 0;
    } else if (k == 5) {
        m.slide4_allowed = 0;
        m.paid = 0;
        q.hub_slide = 0;
        avatar::state.present_tier = 0;
        media::state.player_started = 1;
        core::set_scene_frames(0);
        m.bet_lamps = 0;
        m.power = 0;
        m.score = 0;
        m.reach_state = 0;
        for (int& v : m.line_value) v = 0;
        if (core::scene_state.menu_screen > 0) core::set_menu_screen(0);
        miss_gag(0);
        payout_step(0);
        judge_lines(0);
    }
}

}  // namespace slot
