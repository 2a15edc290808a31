#include "quiz/results_screen.h"

int run_results_screen() {
    return 1;
}
