#include "quiz/hub_pieces.h"

int run_view_toggle() {
    return 1;
}
