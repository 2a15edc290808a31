// The black curtains of the title: full black, then fading through the
// lighter frames of the black-mat strip until the screen is clear.
#include "kit/kit.h"
#include "quiz/hub_pieces.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"
#include "core/screen.h"

namespace quiz {

namespace {

constexpr int lifted = 10;
constexpr int lift = 0;
constexpr int lower = 1;

// The frame of the black-mat strip by counter: 0 opaque black, then lighter.
struct CurtainFrame {
    int max_counter;
    int frame;
    int trans;
};
constexpr CurtainFrame curtain_frames[] = {
    {0, 2, FALSE},
    {2, 2, TRUE},
    {5, 1, TRUE},
    {10, 0, TRUE},
};

}  // namespace

int curtain(int i, int dir) {
    int& c = quiz::state.curtain_counter[i];
    if (dir == lift) {
        if (c < lifted) ++c;
        if (c >= lifted) return 1;
    } else if (dir == lower && c > 0) {
        --c;
    }
    for (const CurtainFrame& f : curtain_frames) {
        if (c <= f.max_counter) {
            DrawExtendGraph(0, 0, core::screen.screen_w, core::screen.screen_h,
                            core::assets.blackmatflashx3[f.frame], f.trans);
            break;
        }
    }
    return 0;
}

}  // namespace quiz
