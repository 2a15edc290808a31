// Menu screen 4: statistics and the past questions.
#pragma once

namespace quiz {

// One frame; 1 once the screen has closed.
int run_results_screen();
// The hit regions of the results screen.
void results_regions();

}  // namespace quiz
