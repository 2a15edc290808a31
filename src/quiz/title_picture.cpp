#include "quiz/hub_pieces.h"
#include "quiz/quiz_state.h"

void title_picture(int dir) {
    constexpr int arrived = 17;
    constexpr int out_jump = 6;
    int& a = quiz::state.title_picture_counter;
    if (dir == 1) {
        if (a < arrived) ++a;
        if (a >= arrived) quiz::state.next_page_marker = 1;
    } else if (a > out_jump) {
        a = out_jump;
    } else if (a > 0) {
        --a;
    }
}
