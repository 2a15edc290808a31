// The question screen: the question, the answer panel and the scoring of answers.
#pragma once

// One frame of the question display; active 0 only asks for a fresh render.
void draw_question(int active);
// One frame of the answer panel: mode 1 slides it in and shows the choices, 0 slides it out.
void draw_choices(int mode);
// 0 wrong, 1 correct but slow, 2 correct within quick_limit.
int score_answer();
