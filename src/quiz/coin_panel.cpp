#include "quiz/hub_pieces.h"

void coin_panel(int) {}
