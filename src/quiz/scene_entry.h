// What the quiz's record starts from when a scene or a question begins, and
// when a game ends before its due question.
#pragma once

namespace quiz {

// The question screen opens: the question shows, its panel and correct mark
// start hidden, the answer time and the no-score mark start afresh.
void open_question_screen();
// A new question: its correct mark and no-score mark go, its answer time
// starts afresh.
void clear_answer_marks();
// The question just prepared shows: its panel slides in afresh.
void show_prepared_question();
// The game ends before the question that was due (no line is possible).
void drop_due_question();
// The hub: its side pieces start slid out.
void reset_hub_slide();

}  // namespace quiz
