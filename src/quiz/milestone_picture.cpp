// A picture drops in from above when the net coins of the run pass a
// milestone, and rises away once the learner goes back to the hub.
#include "core/stage_layout.h"
#include "kit/kit.h"
#include "quiz/hub_pieces.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"
#include "core/input.h"
#include "core/motion.h"
#include "core/screen.h"
#include "core/frame_input.h"

namespace quiz {

namespace {

constexpr int pictures = 5;
constexpr int arrived = 18;
constexpr int drop = 544;

}  // namespace

void milestone_picture(int n) {
    quiz::State& q = quiz::state;
    if (n < 0 || n > pictures) return;
    int& c = q.milestone_counter;
    if (n >= 1) {
        if (c == 0) {
            q.milestone_index = n - 1;
            GetGraphSize(core::assets.yattane[q.milestone_index], &q.milestone_w, &q.milestone_h);
        } else if (c == 1) {
            request_confirm_sound(1);
        }
        if (c < arrived) ++c;
        if (c < arrived) core::block_input();
    } else {
        if (c == 0) return;
        // The next milestone lies one picture further on.
        if (c == 1) q.milestone_level = q.milestone_index + 2;
        if (--c == 0) return;
    }
    const int e = slide_int(c, 1, arrived, drop, 0);
    DrawRotaGraph2(stage::centre_x, core::screen.y_offset - e + stage::picture_centre_y, q.milestone_w / 2, q.milestone_h / 2, 1.0, 0.0,
                   core::assets.yattane[q.milestone_index], TRUE);
}

}  // namespace quiz
