// The three reels: spinning, stopping, the slide into line, reach and line judging.
#pragma once

namespace slot {

// The reels' size chosen on the options screen (one of its listed scales).
void set_reel_scale(double scale);
// Fills the strip of `reel` with its 21 symbols, shuffled.
void build_strip(int reel);
// The resets made whenever scene k is entered (again with the same k for
// the next question of a question scene).
void enter_scene(int k);
// One frame of the reels: spin, stop, draw.
void update_reels();
// Where the reel that just stopped slides to: slide_steps, slide_row and,
// for the second reel, reach_state.
void stop_control();
// Once `reel` (the one the last answer stopped) stands still, an assist
// no longer slides the reels for this scene.
void guard_settled_reel(int reel);
// One frame of the slide-back of `reel` and the hit flash; (0, 0) resets.
void update_slide(int reel, int assist);
// The pay row on which the first two reels agree: 3 bottom, else 2 middle,
// else 1 top, else 0.
int first_two_row_match();
// 2 when the third reel can still complete a line (always outside scene 2),
// 1 when it cannot, 0 while reel 1 is still moving.
int reach_check();
// The game ends before its third question because no line is possible any
// more: the last reel stops late, and the learner is told so meanwhile.
void announce_no_line();
// Draws that notice while it lasts (one frame each call).
void no_line_notice();
// mode 1 judges the winning lines, 0 resets score.
void judge_lines(int mode);

// The strip cell that row k (-1..4) of `reel` shows, and its symbol.
int reel_cell(int reel, int k);
int reel_symbol(int reel, int k);

}  // namespace slot
