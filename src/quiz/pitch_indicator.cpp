#include "quiz/hub_pieces.h"

void pitch_indicator() {}
