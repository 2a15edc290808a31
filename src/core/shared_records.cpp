#include "core/shared_records.h"

#include "core/background_load.h"
#include "core/focus.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "core/screen.h"
#include "core/stage_cover.h"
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

void set_scene(int scene) { scene_state.scene = scene; }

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

void cover_stage() { stage_cover.panel_open = 1; }

void uncover_stage() { stage_cover.panel_open = 0; }

void reset_shared_records() {
    screen = Screen{};
    frame_input = FrameInput{};
    scene_state = SceneState{};
    settings = Settings{};
    window_form = WindowForm{};
    background_load = BackgroundLoad{};
    stage_cover = StageCover{};
    reset_focus();
}

}  // namespace core
