// The scene steps of the main loop, one per scene; shared only inside the shell.
#pragma once

enum class SceneEnd {
    none,                 // the frame goes on
    normal,               // the program ends (exit screen, no-question-files screen)
    settings_incomplete,  // the title ends with the text-file error screen
};

SceneEnd title_scene();
SceneEnd hub_scene();
void question_scene();
void result_scene();

// The hub's sub-screen of this frame (menu_screen).
SceneEnd menu_screen_step();
// The hub's keys and regions while input is not blocked.
void hub_input();
// Registers an answer press and judges it on release (question scenes).
void judge_answer();

// Pieces shared by the scenes.
void draw_close_button();
void draw_hover_highlight();
bool positive_multiple(int value, int of);
