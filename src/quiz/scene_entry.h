// What the quiz's record starts from when the slot enters a scene.
#pragma once

namespace quiz {

// The question screen opens: the question shows, its panel and correct mark
// start hidden, the answer time and the no-score mark start afresh.
void open_question_screen();
// A new question: its correct mark and no-score mark go, its answer time
// starts afresh.
void clear_answer_marks();
// The result screen: the answer's reveal starts on this frame of its run.
void start_answer_reveal();
// The hub: its side pieces start slid out.
void reset_hub_slide();

}  // namespace quiz
