// Menu screen 4: statistics and the past questions.
#pragma once

// One frame; 1 once the screen has closed.
int run_results_screen();
