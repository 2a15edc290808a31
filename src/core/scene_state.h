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
    int chosen_row = 0;            // the row pressed for this answer, 1..4; 0 a pass or the weak-list button
    int tip_active = 0;
};

extern SceneState scene_state;

// The scene machine's hand-overs: the main loop, the slot's scene entry and
// start of a game, the tip card and the question's preparation change the
// scene through these.
void set_scene(int scene);
void next_scene();                 // the next question of the game
void set_menu_screen(int screen);
void set_scene_frames(int frames);
void count_scene_frame();
void set_answer_pending(int pending);
void set_answer_held(int held);
void set_answer_result(int result);
void set_chosen_row(int row);
void set_tip_active(int active);

}  // namespace core
