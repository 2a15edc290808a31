// The question screen: the question, the answer panel and the scoring of answers.
#pragma once

namespace quiz {

// One frame of the question display; active 0 only asks for a fresh render.
void draw_question(int active);
// The question display starts again from its fresh render: a new question,
// a correct answer, a sound played again, the result screen.
void restart_question_display();
// One frame of the answer panel: mode 1 slides it in and shows the choices, 0 slides it out.
void draw_choices(int mode);
// 0 wrong, 1 correct but slow, 2 correct within quick_limit.
int score_answer();
// elapsed_ms: the time since the question's clock started, this frame.
void measure_elapsed_time();
// The weak-list button was used: this question scores nothing.
void leave_unscored();
// The correct row was chosen: the question stops drawing while the correct
// answer shows.
void show_correct_answer();
// Hands the answer just scored (score_answer's result) to the study history.
void keep_in_history(int result);
// Counts one answer in the statistics of the run; right is 1 or 0.
void record_answer(int right);
// The answer-size option, 0..3, chosen on the options screen.
void set_text_style(int style);
// How long the answer press has been held, in ms (the slot's answer timer
// measures it); the answer time ends at the press.
void set_hold_ms(int ms);

// Start-up, once the kit runs: the canvases of the question text
// (text_image) and of the answer rows (panel_image).
void make_question_canvases();

// Pieces of the question display.
// Renders the question's line(s) into text_image (reveal_frame 23).
void render_question_text();
// Follows the background load of the question's picture or sound and moves
// reveal_frame on.
void poll_question_media();
// The drawing scale of a question picture of w x h.
double picture_scale_for(int w, int h);
// The hit regions of the question screen.
void question_regions();

}  // namespace quiz
