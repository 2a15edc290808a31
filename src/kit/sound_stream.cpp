// Streamed sounds: files that stay compressed and are decoded while they
// play, by libmpv (media_stream.h), behind the same calls and rules as the
// sounds in memory: a play continues from the handle's position, a sound
// played to its end starts from the top next time, the same volume curve,
// and frequency changes that play faster or slower at a higher or lower pitch.
//
// Which files stream:
// - DX_SOUNDDATATYPE_FILE: every file.
// - DX_SOUNDDATATYPE_MEMPRESS (the type of the learner's music): every file
//   but WAV files, whose plain samples load into memory as before.
// - DX_SOUNDDATATYPE_MEMNOPRESS (the default): none.
// A streamed sound has one play buffer: playing it from the top restarts it.
#include <cmath>
#include <cstring>

#include "kit/outside_file.h"
#include "kit/sound_internal.h"

namespace kit::sound {

namespace {

bool is_wave_file(const std::string& path) {
    SDL_RWops* rw = open_outside_rw(path);
    if (!rw) return false;
    char head[12] = {};
    size_t got = SDL_RWread(rw, head, 1, sizeof head);
    SDL_RWclose(rw);
    return got == sizeof head && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
}

// The position in the file's own milliseconds; 0 once it has played to its end.
double file_ms(Sound& s) {
    media::Stream& m = *s.stream;
    double at = media::position_ms(m);
    return m.play.ended ? 0 : at;
}

int playback_ms(const Sound& s, double file) { return static_cast<int>(file / s.stream->play.speed); }

}  // namespace

bool streams(const std::string& path, int data_type) {
    if (data_type == DX_SOUNDDATATYPE_FILE) return true;
    return data_type == DX_SOUNDDATATYPE_MEMPRESS && !is_wave_file(path);
}

bool take_opened_stream(Sound& s) {
    int opened = media::open_state(*s.stream);
    if (opened == 1) return false;
    if (opened == -1) {
        s.failed = true;
        s.stream = media::StreamRef{};
    }
    return !s.failed;
}

int stream_play(Sound& s, int play_type, bool top_position) {
    media::Stream& m = *s.stream;
    if (!top_position && media::playing(m)) return 0;
    double from = top_position ? 0 : file_ms(s);
    if (m.duration_ms > 0 && from >= m.duration_ms) from = 0;
    stream_volume(s);
    bool loop = play_type == DX_PLAYTYPE_LOOP;
    media::start(m, from, loop);
    // The blocking type waits for the end (on the virtual clock when headless).
    if (play_type == DX_PLAYTYPE_NORMAL)
        WaitTimer(static_cast<int>(std::ceil((m.duration_ms - from) / m.play.speed)));
    return 0;
}

int stream_stop(Sound& s) {
    media::halt(*s.stream);
    return 0;
}

int stream_check(Sound& s) { return media::playing(*s.stream) ? 1 : 0; }

// The kit's volume is a power ratio (see sound_play.cpp): amplitude is its square root.
void stream_volume(Sound& s) { media::set_volume(*s.stream, std::sqrt(s.volume / 255.0)); }

int stream_frequency(Sound& s, int hz) {
    media::Stream& m = *s.stream;
    if (hz <= 0) hz = m.sample_rate;
    hz = hz < min_play_rate ? min_play_rate : hz > max_play_rate ? max_play_rate : hz;
    media::set_speed(m, static_cast<double>(hz) / m.sample_rate);
    return 0;
}

int stream_total_ms(Sound& s) { return playback_ms(s, s.stream->duration_ms); }

int stream_current_ms(Sound& s) { return playback_ms(s, file_ms(s)); }

int stream_set_ms(Sound& s, long long ms) {
    media::seek(*s.stream, static_cast<double>(ms) * s.stream->play.speed);
    return 0;
}

int stream_current_samples(Sound& s) {
    return static_cast<int>(file_ms(s) * s.stream->sample_rate / 1000.0);
}

int stream_set_samples(Sound& s, long long samples) {
    media::seek(*s.stream, static_cast<double>(samples) * 1000.0 / s.stream->sample_rate);
    return 0;
}

}  // namespace kit::sound
