#include "quiz/question_screen.h"

void draw_choices(int) {}
