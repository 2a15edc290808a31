// Play modes of the media folders: which folders play, and from which file
// an in-order folder goes on.
#include "core/value_helpers.h"
#include "media/media_library.h"

namespace media {

bool play_mode_fits(int mode, int full_count) {
    if (mode == 0 || mode == media::mode_off) return true;
    // Compared without negating, so that no stored value can overflow.
    return mode > 0 ? mode <= full_count : mode >= -full_count;
}

int next_play_mode(int mode, int action, int full_count) {
    constexpr int toggle = 0;
    constexpr int down = 1;
    constexpr int up = 2;
    switch (action) {
    case toggle:
        if (mode == 0) return media::mode_off;
        if (mode == media::mode_off) return 0;
        return -mode;
    case down:
        if (mode >= 1) return mode - 1;
        if (mode == 0) return full_count;
        if (mode == media::mode_off) return -full_count;
        return mode + 1 == 0 ? media::mode_off : mode + 1;
    case up:
        if (mode == media::mode_off) return -1;
        if (mode >= 0 && mode < full_count) return mode + 1;
        if (mode == full_count) return 0;
        if (mode < 0 && mode > -full_count) return mode - 1;
        if (mode == -full_count) return media::mode_off;
        return mode;
    default: return mode;
    }
}

void set_folder_enabled(int kind, int folder, int on) {
    media::Library& lib = media::state.libraries[kind];
    lib.enabled_counts[folder] = on ? lib.full_counts[folder] : 0;
    media::enabled_total(kind) = sum_ints(lib.enabled_counts, media::count_slots);
}

void apply_play_modes() {
    for (int kind = 0; kind < media::kinds; ++kind) {
        media::Library& lib = media::state.libraries[kind];
        // Every folder, the kind's own one included (the eleventh when ten shortcuts are listed).
        for (int i = 0; i < lib.folder_count; ++i) {
            int& mode = lib.play_modes[i];
            if (mode > lib.full_counts[i]) mode = lib.full_counts[i];
            set_folder_enabled(kind, i, mode >= 0 ? 1 : 0);
        }
    }
}

int locate_in_folders(int kind, int n, int* index) {
    if (n <= 0) return -1;
    const media::Library& lib = media::state.libraries[kind];
    int before = 0;
    for (int folder = 0; folder < media::count_slots; ++folder) {
        if (before + lib.enabled_counts[folder] >= n) {
            *index = n - before - 1;
            return folder;
        }
        before += lib.enabled_counts[folder];
    }
    return -1;
}

}  // namespace media
