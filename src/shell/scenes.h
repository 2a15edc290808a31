// The scene steps of the main loop, one per scene; shared only inside the shell.
#pragma once

#include "core/codes.h"

namespace shell {

// Input stays blocked for the first frames of a scene or question.
constexpr int blocked_scene_frames = 25;
constexpr int side_button_count = 5;
// Every fifth correct answer in a row starts the streak celebration.
constexpr int streak_celebration_every = 5;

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
// The learner's notices over the screen, while they are due.
void draw_notices();
void draw_hover_highlight();
bool positive_multiple(int value, int of);
// The hit regions of the hub.
void add_hub_regions();
// Gives hit_test the region list of each screen (start-up and reset_game).
void register_hit_screens();

}  // namespace shell
