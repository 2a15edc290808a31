// Where the main loop's scene machine stands: the scene, the hub's
// sub-screen and the answer hand-over between the question and the slot.
#pragma once

namespace core {

struct SceneState {
    int scene = 4;                 // 0..2 questions, 3 result, 4 title, 5 hub
    int menu_screen = 0;
    int scene_frames = 0;
    int answer_pending = 0;
    int answer_held = 0;
    int answer_result = 0;         // 1 correct, 0 wrong
    int tip_active = 0;
};

extern SceneState scene_state;

}  // namespace core
