// The question screen's regions: the four answer rows (as wide as the
// panel), the replay button of a sound question, the weak-list button and the
// pitch strip.
#include "core/codes.h"
#include "core/hit_regions.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/screen.h"
#include "core/stage_layout.h"
#include "quiz/question_screen.h"

namespace quiz {

using namespace hit_regions;

void question_regions() {
    const int yo = core::screen.y_offset;
    const int eh = core::screen.extra_h;
    const int s = quiz::state.panel_extra;
    const bool sound = question_bank::state.media_kind == media_kind::sound;
    for (int n = 1; n <= stage::answer_rows; ++n)
        add(stage::answer_x0 - s, 970, eh + stage::answer_row_top(n), eh + stage::answer_row_top(n + 1), true, n);
    add(382, 579, yo + 245, yo + 300, sound, hit::replay);
    add(stage::weak_x0, stage::weak_x1, yo + stage::weak_y0, yo + stage::weak_y1, true, hit::weak_list);
    add(-1, 60, yo + 354, yo + 544, true, hit::pitch_strip, {0, 0, 0, 0}, Action::pitch);
}

}  // namespace quiz
