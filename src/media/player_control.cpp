// Pause, play on, 30-second moves and the resume at start-up, acting on the
// current video or sound.
#include <algorithm>

#include "kit/kit.h"
#include "media/player.h"

namespace media {

namespace {

using namespace player_command;
// Pause, play on, relative moves and the start-up resume, dispatched by player_control. Each acts
// on the video when movie_playing is set and on the sound when music_playing is set. Each also
// records the resulting position in state.position. Pause and moves start the time line through
// time_counter. The resume acts only while resume_state is running and then clears it.
constexpr int resume_margin_ms = 1000;  // a resume past the end starts this far before it
constexpr int end_margin_ms = 100;      // a move past the end lands this far before it
constexpr int title_replay_from = 5;

// The video wins over the sound; this is 0 when nothing plays or a negative time comes back.
int current_time() {
    const media::State& m = media::state;
    int ms = 0;
    if (m.movie_playing)
        ms = TellMovieToGraph(m.movie);
    else if (m.music_playing)
        ms = GetSoundCurrentTime(m.sound);
    return std::max(ms, 0);
}

void play_sound_from(int ms) {
    const media::State& m = media::state;
    // Stopping first makes the sound restart from ms.
    StopSoundMem(m.sound);
    SetSoundCurrentTime(ms, m.sound);
    PlaySoundMem(m.sound, DX_PLAYTYPE_BACK, FALSE);
}

void resume_track() {
    media::State& m = media::state;
    if (m.resume_state != media::resume::running) return;
    m.position = m.resume_position;
    if (m.movie_playing) {
        SeekMovieToGraph(m.movie, m.position);
        PlayMovieToGraph(m.movie, DX_PLAYTYPE_BACK, FALSE);
    }
    if (m.music_playing) {
        const int total = GetSoundTotalTime(m.sound);
        // Only a sound is held inside its length: a 200000 ms resume in a 180000 ms sound plays
        // from 179000.
        if (m.position > total) m.position = std::max(total - resume_margin_ms, 0);
        play_sound_from(m.position);
    }
    // Cleared even when nothing plays, so later resume commands do nothing.
    m.resume_state = media::resume::none;
}

void toggle_pause() {
    media::State& m = media::state;
    m.paused = m.paused ? 0 : 1;
    m.position = current_time();
    if (m.paused) {
        if (m.movie_playing) PauseMovieToGraph(m.movie, FALSE);
        if (m.music_playing) {
            // A paused sound goes on from its sample position, not from position.
            m.paused_sample = GetSoundCurrentPosition(m.sound);
            StopSoundMem(m.sound);
        }
        m.time_counter = 1;
        return;
    }
    if (m.movie_playing) PlayMovieToGraph(m.movie, DX_PLAYTYPE_BACK, FALSE);
    if (m.music_playing) {
        SetSoundCurrentPosition(m.paused_sample, m.sound);
        PlaySoundMem(m.sound, DX_PLAYTYPE_BACK, FALSE);
    }
    // Play on shows the title again: a counter already past 4, such as 30, restarts at 5. A lower
    // counter, such as 0 or 2, restarts at 1.
    m.title_counter = m.title_counter > title_replay_from - 1 ? title_replay_from : 1;
}

void move(int command, int amount) {
    media::State& m = media::state;
    m.time_counter = 1;
    m.paused = 0;
    // Back stops at 0; forward is limited below only for sounds.
    m.position = command == forward ? current_time() + amount : std::max(current_time() - amount, 0);
    if (m.movie_playing) {
        SeekMovieToGraph(m.movie, m.position);
        PlayMovieToGraph(m.movie, DX_PLAYTYPE_BACK, FALSE);
    }
    if (m.music_playing) {
        const int total = GetSoundTotalTime(m.sound);
        // Forward 30000 ms from 170000 ms in a 180000 ms sound lands at 179900, and the time line
        // is hidden.
        if (command == forward && m.position > total) {
            m.position = std::max(total - end_margin_ms, 0);
            m.time_counter = 0;
        }
        play_sound_from(m.position);
    }
}

}  // namespace

void player_control(int command, int amount) {
    switch (command) {
    case player_command::resume: resume_track(); break;
    case pause_or_play: toggle_pause(); break;
    case forward:
    case back: move(command, amount); break;
    default: break;
    }
}

}  // namespace media
