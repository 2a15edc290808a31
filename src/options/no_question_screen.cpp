#include "options/exit_screen.h"

int no_question_screen() {
    return 1;
}
