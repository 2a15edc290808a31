#include "core/shell_state.h"
#include "core/quiz_state.h"
#include "core/hit_regions.h"
#include "quiz/results_screen.h"

int run_results_screen() {
    return 1;
}

void results_regions() {
    using namespace hit_regions;
    const int yo = shell::state.y_offset;
    add(216, 413, yo + 361, yo + 416, quiz::state.page_has_sound != 0, 5);
    add(40, 920, yo + 270, yo + 520, true, 3, {688, yo + 438, 906, yo + 514});
}
