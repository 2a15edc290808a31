#include "core/shell_state.h"
#include "core/hit_regions.h"
#include "media/media_library.h"

int media_screen() {
    return 1;
}

void media_regions() {
    using namespace hit_regions;
    const int yo = shell::state.y_offset;
    constexpr int music = 0;
    constexpr int pictures = 1;
    for (int k = 0; k < 10; ++k) {
        const int f = yo + 97 + 44 * k;
        const bool m = media_entry_exists(music, k) != 0;
        const bool p = media_entry_exists(pictures, k) != 0;
        add(265, 315, f - 38, f + 12, m, 1001 + 10 * k, {279, f - 26, 301, f});
        add(315, 400, f - 38, f + 12, m, 1000 + 10 * k, {317, f - 32, 398, f + 6});
        add(400, 450, f - 38, f + 12, m, 1002 + 10 * k, {414, f - 26, 436, f});
        add(715, 765, f - 38, f + 12, p, 2001 + 10 * k, {729, f - 26, 751, f});
        add(765, 850, f - 38, f + 12, p, 2000 + 10 * k, {767, f - 32, 848, f + 6});
        add(850, 900, f - 38, f + 12, p, 2002 + 10 * k, {864, f - 26, 886, f});
    }
}
