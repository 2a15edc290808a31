#include "core/shared_records.h"

#include "core/background_load.h"
#include "core/frame_input.h"
#include "core/scene_state.h"
#include "core/screen.h"
#include "core/sys_settings.h"
#include "core/window_form.h"

namespace core {

Screen screen;
FrameInput frame_input;
SceneState scene_state;
Settings settings;
WindowForm window_form;
BackgroundLoad background_load;

void block_input() { frame_input.input_blocked = 1; }

void unblock_input() { frame_input.input_blocked = 0; }

void mark_loading() { background_load.media_loading = 1; }

void end_loading() { background_load.media_loading = 0; }

void reset_shared_records() {
    screen = Screen{};
    frame_input = FrameInput{};
    scene_state = SceneState{};
    settings = Settings{};
    window_form = WindowForm{};
    background_load = BackgroundLoad{};
}

}  // namespace core
