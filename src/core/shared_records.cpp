/*
 * Defines the one process-wide instance of each shared core record and the setters through which
 * other code changes them. Each setter writes one or a few fields exactly as given and checks
 * nothing. reset_shared_records puts every record back to its default member values.
 */
#include "core/shared_records.h"

#include "core/background_load.h"
#include "core/codes.h"
#include "core/focus.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "core/screen.h"
#include "core/stage_cover.h"
#include "core/stage_shake.h"
#include "core/sys_settings.h"
#include "core/window_form.h"

namespace core {

Screen screen;
FrameInput frame_input;
SceneState scene_state;
Settings settings;
WindowForm window_form;
BackgroundLoad background_load;
StageCover stage_cover;
StageShake stage_shake;

void set_scene(int scene) { scene_state.scene = scene; }

// A plain increment: from the last question, 2, it gives 3, which SceneState numbers as the result
// scene.
void next_scene() { ++scene_state.scene; }

void set_menu_screen(int screen) { scene_state.menu_screen = screen; }

void set_scene_frames(int frames) { scene_state.scene_frames = frames; }

void count_scene_frame() { ++scene_state.scene_frames; }

void set_answer_pending(int pending) { scene_state.answer_pending = pending; }

void set_answer_held(int held) { scene_state.answer_held = held; }

void set_answer_result(int result) { scene_state.answer_result = result; }

void set_chosen_row(int row) { scene_state.chosen_row = row; }

void set_tip_active(int active) { scene_state.tip_active = active; }

void block_input() { frame_input.input_blocked = 1; }

void unblock_input() { frame_input.input_blocked = 0; }

void set_shot_x(int x) { frame_input.shot_x = x; }

void set_hit_code(int code) { frame_input.hit_code = code; }

void mark_loading() { background_load.media_loading = 1; }

void end_loading() { background_load.media_loading = 0; }

void withdraw_quit() { window_form.quit_requested = 0; }

void request_window_form(int mode) { window_form.window_mode = mode; }

// All three fields change together. Full screen gives window_mode::full, saved 1 and applied 1.
// Framed gives window_mode::windowed, 0 and 0. This ends any pending request, and the save keeps
// the same form.
void settle_window_form(bool full) {
    window_form.window_mode = full ? window_mode::full : window_mode::windowed;
    window_form.saved_window_mode = full ? 1 : 0;
    window_form.full_screen_applied = full ? 1 : 0;
}

void restore_saved_window_form(int saved) { window_form.saved_window_mode = saved; }

void cover_stage() { stage_cover.panel_open = 1; }

void uncover_stage() { stage_cover.panel_open = 0; }

void hide_interface() { stage_cover.ui_hidden = 1; }

void show_interface() { stage_cover.ui_hidden = 0; }

// Sets all three offsets at once, so a call with 0, 0, 0 clears the whole shake.
void shake_stage(int x, int y, int flash) {
    stage_shake.shake_x = x;
    stage_shake.shake_y = y;
    stage_shake.flash_offset = flash;
}

// Leaves shake_x and flash_offset as they were.
void shake_stage_y(int y) { stage_shake.shake_y = y; }

// Each record is replaced by a value-initialised one, so every field returns to its member
// initialiser (for example scene 4 and window_mode 1). Focus is reset last, through its own
// function.
void reset_shared_records() {
    screen = Screen{};
    frame_input = FrameInput{};
    scene_state = SceneState{};
    settings = Settings{};
    window_form = WindowForm{};
    background_load = BackgroundLoad{};
    stage_cover = StageCover{};
    stage_shake = StageShake{};
    reset_focus();
}

}  // namespace core
