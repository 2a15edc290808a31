// The title's avatar picture drops in from above and waits for a key.
#include "kit/kit.h"
#include "quiz/hub_pieces.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"
#include "avatar/avatar_rig.h"
#include "core/motion.h"
#include "core/screen.h"

namespace quiz {

namespace {

constexpr int arrived = 17;
constexpr int slide_end = 16;
// Leaving, the picture jumps to the end of its slide and rises from there.
constexpr int out_jump = 6;
// The avatar stands under the picture's speech bubble, facing it.
constexpr double avatar_x = 845;
constexpr double avatar_neck_y = 392;

}  // namespace

void title_picture(int dir) {
    quiz::State& q = quiz::state;
    int& a = q.title_picture_counter;
    if (dir == 1) {
        if (a < arrived) ++a;
        if (a >= arrived) q.next_page_marker = 1;
    } else if (a > out_jump) {
        a = out_jump;
    } else if (a > 0) {
        --a;
    }
    if (a == 0) return;
    const int d = slide_int(a, 0, slide_end, 0, core::screen.screen_h);
    DrawGraph(0, core::screen.y_offset + d - core::screen.screen_h, core::assets.osekkai01[0], TRUE);
    draw_standing_avatar(avatar_x, d - core::screen.screen_h + avatar_neck_y, -1);
}

}  // namespace quiz
