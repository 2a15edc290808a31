// An answer is registered when its key or click goes down and judged when
// everything is released. Key 5, the replay region and a click outside every
// region never start a judgement.
#include "avatar/avatar_state.h"
#include "kit/kit.h"
#include "question_bank/question_bank.h"
#include "quiz/question_screen.h"
#include "quiz/quiz_state.h"
#include "core/input.h"
#include "shell/scenes.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "shell/shell_state.h"
#include "slot/reels.h"
#include "slot/slot_state.h"

namespace shell {

namespace {

constexpr int sound_question = 3;
constexpr int quick_correct = 2;
constexpr int knock_back_from_right = 960;

bool key5_down() {
    const char* keys = core::frame_input.key_state;
    return keys[DIK_5] || keys[DIK_NUMPAD5];
}

// The weak-list button: the question joins the weak list (or leaves it when
// it came from there); it counts as wrong without lowering power.
void use_weak_list_button() {
    if (question_bank::state.weak_flag)
        question_bank::remove_from_weak_list();
    else
        question_bank::add_to_weak_list();
    core::set_answer_result(0);
    core::set_chosen_row(0);
    quiz::state.no_score = 1;
}

void choose(int n) {
    core::set_chosen_row(n);
    if (n == question_bank::state.correct_choice) {
        core::set_answer_result(1);
        quiz::state.correct_shown = 1;
    } else {
        core::set_answer_result(0);
        slot::state.shot_request = 1;
        core::set_shot_x(knock_back_from_right);
    }
}

// The press. The weak-list and choice steps run only on the frame whose press
// set answer_pending: a press held with key 5 must not judge, or toggle the
// weak list, again on every frame.
void press() {
    const bool registered = core::frame_input.hit_code != hit::question_outside && core::frame_input.hit_code != hit::replay && !key5_down();
    if (registered) {
        request_key_click(1);
        core::set_answer_pending(1);
        core::set_chosen_row(0);  // stays 0 for a key that chooses no row: a pass
    }
    if (core::frame_input.hit_code == hit::question_outside) {
        if (slot::state.shake_ready == 1) slot::state.shot_request = 1;
        return;
    }
    if (core::frame_input.hit_code == hit::weak_list) {
        if (registered) use_weak_list_button();
        return;
    }
    if (registered) {
        for (int n = 1; n <= 4; ++n) {
            if (choice_input(n)) {
                choose(n);
                return;
            }
        }
    }
    if (choice_input(5) && question_bank::state.media_kind == sound_question)
        quiz::state.reveal_frame = reveal_anew;
}

void release() {
    shell::State& s = shell::state;
    slot::State& m = slot::state;
    core::set_answer_pending(0);
    core::set_answer_held(0);
    if (core::scene_state.answer_result == 1) quiz::state.reveal_frame = reveal_anew;
    const int r = quiz::score_answer();
    quiz::keep_in_history(r);
    m.assist = r == quick_correct ? 1 : 0;
    const bool correct = r >= 1;
    if (correct) {
        m.correct_badge = 1;
        m.time_badge = 1;
        avatar::state.correct_cheer = 1;
        if (m.assist == 1 && core::scene_state.scene == 0) m.slide4_allowed = 1;
        core::next_scene();
    } else if (quiz::state.no_score == 0) {
        m.correct_badge = 0;
        m.time_badge = 0;
        if (m.power > 1) --m.power;
    } else {
        m.time_badge = 0;
    }
    if (core::scene_state.scene == scene_code::result) slot::enter_scene(scene_code::result);
    if (correct)
        slot::enter_scene(core::scene_state.scene);
    else
        s.wrong_wait = 1;
}

}  // namespace

void judge_answer() {
    const bool keys = any_answer_key() != 0;
    if ((keys || core::frame_input.hit_code > 0) && core::scene_state.answer_pending == 0) {
        press();
        if (core::frame_input.input_blocked) return;
    }
    if (core::scene_state.answer_pending == 1) core::set_answer_held(1);
    if (!keys && core::frame_input.hit_code == 0) slot::state.shake_ready = 1;
    if (core::scene_state.answer_pending == 1 && !keys && core::frame_input.hit_code == 0) release();
}

}  // namespace shell
