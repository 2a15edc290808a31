// The player's settings that the options screen changes and the save keeps.
#include "media/player.h"

namespace media {

void set_music_step(int step) { media::state.music_step = step; }

void set_movie_step(int step) { media::state.movie_step = step; }

void toggle_resume_option() {
    int& option = media::state.resume_option;
    option = option == 1 ? 0 : 1;
}

void toggle_repeat_option() {
    int& option = media::state.repeat_option;
    option = option == 1 ? 0 : 1;
}

}  // namespace media
