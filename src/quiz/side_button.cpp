// The hub's five side buttons slide in from the right edge when their
// function is available.
#include "kit/kit.h"
#include "quiz/hub_pieces.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"
#include "core/motion.h"

namespace quiz {

namespace {

constexpr int shown = 15;
constexpr int gone = -5;
constexpr int button_x = 899;
constexpr int slide_from = 39;
constexpr int slide_to = -2;
constexpr int first_y = 154;
constexpr int row_step = 48;
// The play/pause button sits a little lower, its picture telling the state.
constexpr int play_button = 4;
constexpr int play_button_y = 346;
constexpr int play_frame = 5;
constexpr int paused_frame = 4;

}  // namespace

void side_button(int k, int show, int paused) {
    int& s = quiz::state.side_button_counter[k];
    if (show == 1) {
        if (s < shown) ++s;
    } else if (s > gone) {
        --s;
    }
    if (s <= 0) return;
    const int x = button_x + slide_int(s, 1, shown, slide_from, slide_to);
    if (k == play_button) {
        const int frame = paused ? paused_frame : play_frame;
        DrawGraph(x, play_button_y, core::assets.extbutton[frame], TRUE);
    } else {
        DrawGraph(x, first_y + row_step * k, core::assets.extbutton[k], TRUE);
    }
}

}  // namespace quiz
