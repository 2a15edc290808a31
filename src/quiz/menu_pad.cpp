#include "quiz/hub_pieces.h"
#include "quiz/quiz_state.h"
#include "shell/shell_state.h"

void menu_pad(int dir) {
    // The pad's counter drives the hub: input waits while it moves.
    constexpr int pad_in = 16;
    quiz::State& q = quiz::state;
    if (dir == 1) {
        if (q.hub_slide < pad_in) ++q.hub_slide;
        if (q.hub_slide < pad_in) shell::state.input_blocked = 1;
    } else {
        if (q.hub_slide > 0) --q.hub_slide;
        if (q.hub_slide > 0) shell::state.input_blocked = 1;
    }
}
