// Leaving the program: the exit screen and the no-question-files screen.
#pragma once

// One frame; 1 once finished (the program then ends).
int exit_screen();
// One frame; 1 once finished (the program then ends).
int no_question_screen();
