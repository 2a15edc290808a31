// What the media player remembers (the player record).
#pragma once

namespace media {

struct State {
    int media_loading = 0;         // a picture, sound or movie loads in the background
    int movie_playing = 0;
    int music_playing = 0;
    int picture_shown = 0;
    int player_started = 0;        // set when the hub is first entered
    int music_step = 0;            // volume steps shown by the options screen
    int movie_step = 0;
    int track_enabled_total = 0;   // tracks of the enabled folders
    int picture_enabled_total = 0; // pictures of the enabled folders
    int paused = 0;                // the current track is paused

    // ---- Options of the options screen kept in the media settings file ----
    int resume_option = 1;         // 1 remembers the playback position at exit
    int repeat_option = 0;         // 1 repeats the current track
};

extern State state;

void reset();

}  // namespace media
