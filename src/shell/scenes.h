// The scene steps of the main loop, one per scene; shared only inside the shell.
#pragma once

// Scenes: 0, 1, 2 the questions of a game (that many reels stopped).
constexpr int scene_result = 3;
constexpr int scene_title = 4;
constexpr int scene_hub = 5;

// Menu screens of the hub (menu_screen).
namespace menu {
constexpr int hub = 0;
constexpr int game = 1;
constexpr int results = 4;
constexpr int tip = 6;
constexpr int next_track = 8;
constexpr int exit = 10;
constexpr int leave_full = 19;
constexpr int set_panel = 33;
constexpr int options = 44;
constexpr int shop = 77;
constexpr int view_toggle = 88;
constexpr int media = 333;
constexpr int previous_track = 877;
constexpr int no_questions = -1;
}  // namespace menu

// Input stays blocked for the first frames of a scene or question.
constexpr int blocked_scene_frames = 25;
// reveal_frame that makes the question display start again.
constexpr int reveal_anew = 23;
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
void draw_hover_highlight();
bool positive_multiple(int value, int of);
