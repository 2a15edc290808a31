/*
 * Resets per-scene state on entering scene k. Question scenes 0..2 reopen the question, scene 3
 * starts the answer reveal, and scene 5 clears the game's lamps, score, lines and pay-out. Any
 * other k changes nothing.
 */
#include "avatar/shop.h"
#include "kit/kit.h"
#include "media/player.h"
#include "question_bank/question_bank_state.h"
#include "quiz/scene_entry.h"
#include "core/scene_state.h"
#include "slot/payout.h"
#include "slot/reels.h"
#include "slot/reward_events.h"
#include "slot/slot_state.h"

namespace slot {

void enter_scene(int k) {
    slot::State& m = slot::state;
    if (k >= 0 && k <= 2) {
        quiz::open_question_screen();
        m.slide_row = 2;
        m.settled_guard = 0;
        update_slide(0, 0);
        core::set_scene_frames(0);
        m.correct_flash = 0;
        core::set_answer_result(0);
        core::set_answer_pending(0);
        question_bank::restart_question_clock();
    } else if (k == 3) {
        core::set_answer_held(1);
        question_bank::clear_review_marks();
        m.settled_guard = 0;
        quiz::start_answer_reveal();
        core::set_menu_screen(0);
        core::set_scene_frames(0);
        m.correct_flash = 0;
    } else if (k == 5) {
        m.slide4_allowed = 0;
        m.paid = 0;
        quiz::reset_hub_slide();
        avatar::clear_present();
        media::start_player();
        core::set_scene_frames(0);
        m.bet_lamps = 0;
        m.power = 0;
        m.score = 0;
        m.reach_state = 0;
        m.no_line_frames = 0;
        // Clearing line_value keeps payout_amount from paying rows judged in the previous game.
        for (int& v : m.line_value) v = 0;
        if (core::scene_state.menu_screen > 0) core::set_menu_screen(0);
        // miss_gag(0) only clears a gag that has run its 40 frames. payout_step(0) and
        // judge_lines(0) zero their counter, and the score with its judge stage.
        miss_gag(0);
        payout_step(0);
        judge_lines(0);
    }
}

}  // namespace slot
