#include "options/options_screen.h"

int options_screen() {
    return 1;
}
