#include "options/exit_screen.h"

int exit_screen() {
    return 1;
}
