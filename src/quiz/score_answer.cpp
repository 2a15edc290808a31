#include "quiz/question_screen.h"
#include "shell/shell_state.h"

int score_answer() {
    return shell::state.answer_result == 1 ? 1 : 0;
}
