// The integer codes the game's state holds, each defined once: scenes, the
// hub's menu screens, the hit-region screens and their special codes, the
// kinds of question media and the window forms.
#pragma once

// Scenes of the main loop (`scene`): 0, 1, 2 are the questions of a game with
// that many reels stopped.
namespace scene_code {
constexpr int first_question = 0;
constexpr int second_question = 1;
constexpr int third_question = 2;
constexpr int result = 3;
constexpr int title = 4;
constexpr int hub = 5;
}  // namespace scene_code

// The hub's sub-screens (`menu_screen`).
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

// Screens with hit regions (the argument of hit_test).
namespace hit_screen {
constexpr int plain = 0;  // title, game result, view toggle
constexpr int question = 1;
constexpr int hub = 2;
constexpr int results = 3;
// The sub-screens' own regions carry their menu-screen codes.
constexpr int set_panel = menu::set_panel;
constexpr int options = menu::options;
constexpr int shop = menu::shop;
constexpr int media = menu::media;
}  // namespace hit_screen

// Hit codes with a meaning of their own.
namespace hit {
constexpr int none = 0;               // nothing pressed this frame
constexpr int outside = 1;            // a press on no region
constexpr int question_outside = 50;  // the same on the question screen
constexpr int replay = 5;
constexpr int weak_list = 6;
constexpr int exit = 12;
constexpr int pitch_strip = 501;
// The hub's side buttons; those that open a sub-screen carry its code.
constexpr int leave_full = 9;
constexpr int view_toggle = menu::view_toggle;
constexpr int previous_track = menu::previous_track;
constexpr int next_track = menu::next_track;
constexpr int media_back = 888;     // 30 s back
constexpr int media_forward = 889;  // 30 s forward
constexpr int media_pause = 890;    // pause or play
}  // namespace hit

// What the current question shows besides its text (`media_kind`).
namespace media_kind {
constexpr int none = 0;
constexpr int png = 1;         // drawn with transparency
constexpr int bmp_or_jpeg = 2; // drawn opaque
constexpr int sound = 3;
}  // namespace media_kind

// The window form (`window_mode`); any value above 0 counts as full screen.
namespace window_mode {
constexpr int leave_full = -1;  // request to leave full screen
constexpr int windowed = 0;
constexpr int wanted_full = 1;  // only between start-up and window creation
constexpr int enter_full = 2;   // request to enter full screen
constexpr int full = 3;
}  // namespace window_mode
