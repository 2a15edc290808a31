/*
 * Moves and reads the next file of a folder whose play mode is in order, where mode n > 0 means
 * file n, index n - 1.
 */
#include "media/play_order.h"

#include "media/media_state.h"

namespace media {

void advance_play_position(int kind, int folder, int index, int step) {
    // Only the first mode_slots folders have a play mode.
    if (folder < 0 || folder >= media::mode_slots) return;
    const media::Library& lib = media::state.libraries[kind];
    int& mode = media::state.libraries[kind].play_modes[folder];
    if (mode <= 0 || mode - 1 != index) return;
    mode += step;
    // Wraps both ways: with 12 files, mode 1 stepped by -1 becomes 12, and mode 12 stepped by +1
    // becomes 1.
    if (mode < 1) mode = lib.full_counts[folder];
    if (mode > lib.full_counts[folder]) mode = 1;
}

int in_order_index(int kind, int folder, int index) {
    const media::Library& lib = media::state.libraries[kind];
    if (folder >= media::mode_slots) return index;
    const int mode = lib.play_modes[folder];
    return mode > 0 && mode <= lib.full_counts[folder] ? mode - 1 : index;
}

}  // namespace media
