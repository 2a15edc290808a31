#include "quiz/hub_pieces.h"

void milestone_picture(int) {}
