#include "quiz/hub_pieces.h"

void draw_next_page_marker() {}
