// What each arrow of the options screen does when it is let go.
#include "core/assets.h"
#include "media/media_state.h"
#include "options/options_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "slot/slot_state.h"
#include "media/player.h"
#include "options/options_panel.h"
#include "options/options_screen.h"
#include "quiz/question_screen.h"
#include "slot/reels.h"

namespace options {

namespace {

// Steps run 0..10; step + 1 is the 1-based n that music_volume_step and movie_volume_step take, so
// step 10 picks their last entry.
constexpr int max_step = 10;

// Clamped to 0..10: step_down(0) stays 0 and step_up(10) stays 10.
int step_down(int value) { return value > 0 ? value - 1 : 0; }
int step_up(int value) { return value < max_step ? value + 1 : max_step; }

// The answer fonts are rebuilt for the new style, and style_preview lets the options screen draw
// the sample.
void change_text_style(int direction) {
    quiz::set_text_style(step_in_list(quiz::state.text_style, direction, text_style_steps));
    remake_answer_fonts(quiz::state.text_style);
    options::state.style_preview = 1;
}

}  // namespace

// code is the released arrow's hit code; codes with no case here, such as the resume row's right
// arrow 92, do nothing.
void run_option_action(int code) {
    const media::State& m = media::state;
    const question_bank::State& bank = question_bank::state;
    const double reel_scale = slot::state.reel_scale;
    switch (code) {
    case 11: volume_step(0); break;
    case 12: volume_step(1); break;
    // m refers to the live state, so the volume call reads music_step after set_music_step has
    // run, not the value from before it.
    case 21: media::set_music_step(step_down(m.music_step)); media::music_volume_step(m.music_step + 1); break;
    case 22: media::set_music_step(step_up(m.music_step)); media::music_volume_step(m.music_step + 1); break;
    case 31: media::set_movie_step(step_down(m.movie_step)); media::movie_volume_step(m.movie_step + 1); break;
    case 32: media::set_movie_step(step_up(m.movie_step)); media::movie_volume_step(m.movie_step + 1); break;
    case 41: question_bank::set_quick_base(step_in_list(bank.quick_base, 0, quick_base_steps)); break;
    case 42: question_bank::set_quick_base(step_in_list(bank.quick_base, 1, quick_base_steps)); break;
    case 51: question_bank::set_review_threshold(step_in_list(bank.review_threshold, 0, review_threshold_steps)); break;
    case 52: question_bank::set_review_threshold(step_in_list(bank.review_threshold, 1, review_threshold_steps)); break;
    // Row 5 only clears the weak list; it has no right arrow.
    case 61: question_bank::clear_weak_list(); break;
    case 71: slot::set_reel_scale(step_in_real_list(reel_scale, 0, reel_scale_steps)); break;
    case 72: slot::set_reel_scale(step_in_real_list(reel_scale, 1, reel_scale_steps)); break;
    // The left arrow raises the style, so the number shown (3 - style) goes down.
    case 81: change_text_style(1); break;
    case 82: change_text_style(0); break;
    // The resume and repeat rows flip on their left arrow alone.
    case 91: media::toggle_resume_option(); break;
    case 95: media::toggle_repeat_option(); break;
    default: break;
    }
}

}  // namespace options
