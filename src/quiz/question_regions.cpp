// The question screen's regions: the four answer rows (as wide as the
// panel), the replay button of a sound question, the weak-list button and the
// pitch strip.
#include "core/codes.h"
#include "core/hit_regions.h"
#include "core/question_bank_state.h"
#include "core/quiz_state.h"
#include "core/shell_state.h"
#include "quiz/question_screen.h"

using namespace hit_regions;

void question_regions() {
    const int yo = shell::state.y_offset;
    const int eh = shell::state.extra_h;
    const int s = quiz::state.panel_extra;
    const bool sound = question_bank::state.media_kind == media_kind::sound;
    add(502 - s, 970, eh + 371, eh + 413, true, 1);
    add(502 - s, 970, eh + 413, eh + 455, true, 2);
    add(502 - s, 970, eh + 455, eh + 497, true, 3);
    add(502 - s, 970, eh + 497, eh + 539, true, 4);
    add(382, 579, yo + 245, yo + 300, sound, hit::replay);
    add(20, 95, yo + 36, yo + 116, true, hit::weak_list);
    add(-1, 60, yo + 354, yo + 544, true, hit::pitch_strip, {0, 0, 0, 0}, Action::pitch);
}
