#include "quiz/question_screen.h"

void draw_question(int) {}
