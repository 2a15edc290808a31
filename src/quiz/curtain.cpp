#include "quiz/hub_pieces.h"
#include "quiz/quiz_state.h"

int curtain(int i, int dir) {
    constexpr int lifted = 10;
    int& c = quiz::state.curtain_counter[i];
    if (dir == 0) {
        if (c < lifted) ++c;
        if (c == lifted) return 1;
    } else if (dir == 1 && c > 0) {
        --c;
    }
    return 0;
}
