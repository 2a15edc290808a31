#include "quiz/hub_pieces.h"

void side_button(int, int) {}
