#include "core/hit_regions.h"
#include "options/options_screen.h"

int options_screen() {
    return 1;
}

void options_regions() {
    using namespace hit_regions;
    for (int i = 0; i < 10; ++i) {
        const int f = 24 + 50 * i;
        add_button(241, f - 14, true, i == 9 ? 95 : 11 + 10 * i);
        add_button(371, f - 14, i != 5, 12 + 10 * i);
    }
}
