// The one lane of background loading: the player's tracks and pictures and
// the question's picture or sound each wait until no other load runs.
#pragma once

namespace core {

struct BackgroundLoad {
    int media_loading = 0;         // a picture, sound or movie loads in the background
};

extern BackgroundLoad background_load;

// A background load has started.
void mark_loading();

// The load has finished or been given up.
void end_loading();

}  // namespace core
