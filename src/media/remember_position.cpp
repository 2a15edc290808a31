#include <algorithm>

#include "kit/kit.h"
#include "media/player.h"

namespace media {

namespace {

constexpr int step_back_ms = 5000;  // the next start plays the last seconds again

}  // namespace

void remember_position() {
    media::State& m = media::state;
    if (m.resume_option != 1) return;
    int at = -1;
    if (m.movie_playing)
        at = TellMovieToGraph(m.movie);
    else if (m.music_playing)
        at = GetSoundCurrentTime(m.sound);
    else
        return;
    m.resume_state = media::resume::next_start;
    m.resume_position = std::max(at - step_back_ms, 0);
}

}  // namespace media
