// The three reels: spinning, stopping, the slide into line, reach and line judging.
#pragma once

// The resets made whenever scene k is entered (again with the same k for
// the next question of a question scene).
void enter_scene(int k);
// One frame of the reels: spin, stop, draw.
void update_reels();
// One frame of the slide-back of `reel` and the hit flash; (0, 0) resets.
void update_slide(int reel, int assist);
// 2 when the third reel can still complete a line (always outside scene 2),
// 1 when it cannot, 0 while reel 1 is still moving.
int reach_check();
// mode 1 judges the winning lines, 0 resets score.
void judge_lines(int mode);
