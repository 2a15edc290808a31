// Menu screen 4: statistics and the past questions.
#pragma once

namespace quiz {

// One frame, showing the slot's best balance; 1 once the screen has closed.
int run_results_screen(int best_coins);
// The hit regions of the results screen.
void results_regions();

}  // namespace quiz
