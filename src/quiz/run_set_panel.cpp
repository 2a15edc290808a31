#include "quiz/set_panel.h"

int run_set_panel() {
    return 1;
}
