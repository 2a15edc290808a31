#include "quiz/hub_pieces.h"

void jolt() {}
