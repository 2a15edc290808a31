/*
 * Drives the game the way a learner would. Taps and clicks become input scripts timed from the
 * next frame. Each step then runs frames until the shared scene, quiz, shell and input state show
 * the expected screen, asserting this happens within a frame limit. The slot helper writes reel
 * strips straight into slot state instead of going through input.
 */
#include "support/game_driver.h"

#include "core/background_load.h"
#include "core/codes.h"
#include "media/media_state.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "shell/shell_state.h"
#include "slot/slot_state.h"
#include "kit/kit_run.h"

void GameDriver::tap(const std::string& key, int hold) {
    // For example, tap("1", 2) loads "0 down 1" and "2 up 1", which script_from_next_frame then
    // shifts onto absolute frames.
    script_from_next_frame("0 down " + key + "\n" + std::to_string(hold) + " up " + key + "\n");
}

void GameDriver::click(int x, int y, int hold) {
    script_from_next_frame("0 move " + std::to_string(x) + " " + std::to_string(y) + "\n0 press\n" +
                           std::to_string(hold) + " release\n");
}

void GameDriver::reach_hub() {
    // Waits up to 400 frames for the title picture counter to reach 17 before pressing RETURN.
    // After that it allows 40 frames for the hub scene and then waits for the hub to settle.
    ASSERT_TRUE(run_frames_until([] { return quiz::state.title_picture_counter >= 17; }, 400));
    tap("RETURN");
    ASSERT_TRUE(run_frames_until([] { return core::scene_state.scene == scene_code::hub; }, 40));
    ASSERT_TRUE(settle_hub());
}

bool GameDriver::settle_hub(int limit) {
    return run_frames_until(
        [] {
            return core::scene_state.scene == scene_code::hub && core::scene_state.menu_screen == 0 && core::scene_state.scene_frames >= 25 &&
                   quiz::state.hub_slide == 16 && !core::frame_input.input_blocked;
        },
        limit);
}

bool GameDriver::question_ready(int limit) {
    return run_frames_until(
        [] {
            const shell::State& s = shell::state;
            return core::scene_state.scene <= 2 && quiz::state.question_state == 2 && core::scene_state.scene_frames >= 25 && !core::frame_input.input_blocked &&
                   s.wrong_wait == 0 && !core::scene_state.answer_pending && !core::background_load.media_loading;
        },
        limit);
}

void GameDriver::start_game_by_key() {
    tap("1");
    ASSERT_TRUE(run_frames_until([] { return core::scene_state.scene == 0; }, 100));
    ASSERT_TRUE(question_ready());
}

void GameDriver::answer(bool right, bool quick) {
    question_bank::state.quick_limit = quick ? 1000000 : -1;
    const int correct = question_bank::state.correct_choice;
    // A wrong key is the next choice, wrapping round after 4. Correct 4 gives 4 % 4 + 1 = 1, and
    // correct 2 gives 3.
    tap(std::to_string(right ? correct : correct % 4 + 1));
    ASSERT_TRUE(run_frames(3));
}

void GameDriver::leave_result() {
    ASSERT_TRUE(run_frames_until(
        [] {
            return core::scene_state.scene == scene_code::result && !core::frame_input.input_blocked && quiz::state.panel_slide <= 0;
        },
        400));
    tap("RETURN");
    ASSERT_TRUE(settle_hub());
}

void GameDriver::uniform_strips(int s0, int s1, int s2) {
    slot::State& m = slot::state;
    const int symbol[] = {s0, s1, s2};
    for (int r = 0; r < slot::reel_count; ++r)
        for (int& cell : m.reel_strip[r]) cell = symbol[r];
    m.strips_built = 1;
}

int GameDriver::frame() { return kit::current_frame(); }
