// The two volume steps of the options screen: eleven volumes each, the
// first one silent.
#include "kit/kit.h"
#include "media/player.h"

namespace media {

namespace {

constexpr int steps = 11;
constexpr int music_volumes[steps] = {0, 20, 45, 70, 95, 120, 155, 180, 205, 230, 255};
constexpr int movie_volumes[steps] = {0, 5000, 5991, 6804, 7482, 8056, 8549, 8976, 9351, 9445, 10000};
constexpr int default_step = 7;
constexpr int ask_default = -2;
constexpr int ask_step = -1;

// Gives the index of the table entry equal to volume; a volume found nowhere in the table maps to
// step 0, the silent one.
int step_of(int volume, const int (&table)[steps]) {
    for (int i = 0; i < steps; ++i)
        if (table[i] == volume) return i;
    return 0;
}

}  // namespace

// n is 1-based: n = 3 stores music_volumes[2] = 45, applies it to the current sound and returns 2.
// -2 asks for the default (index 7, 180) without changing anything, -1 asks for the current step,
// and n outside 1..11 changes nothing and returns 0.
int music_volume_step(int n) {
    media::State& m = media::state;
    if (n == ask_default) return music_volumes[default_step];
    if (n == ask_step) return step_of(m.music_volume, music_volumes);
    if (n < 1 || n > steps) return 0;
    m.music_volume = music_volumes[n - 1];
    ChangeVolumeSoundMem(m.music_volume, m.sound);
    return n - 1;
}

// Works the same way as the music steps, on movie_volumes and the current movie handle.
int movie_volume_step(int n) {
    media::State& m = media::state;
    if (n == ask_default) return movie_volumes[default_step];
    if (n == ask_step) return step_of(m.movie_volume, movie_volumes);
    if (n < 1 || n > steps) return 0;
    m.movie_volume = movie_volumes[n - 1];
    SetMovieVolumeToGraph(m.movie_volume, m.movie);
    return n - 1;
}

}  // namespace media
