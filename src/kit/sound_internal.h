// Shared between the sound module's own files (sound*.cpp): decoded sounds,
// their play buffers, and the clock-based play position; streamed sounds.
#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "kit/kit_internal.h"
#include "kit/media_stream.h"

namespace kit::sound {

// Play buffers of one sound: how often it can overlap itself.
constexpr int max_buffers = 16;
// Playback rates outside this range would only make huge or empty buffers.
constexpr int min_play_rate = 1000;
constexpr int max_play_rate = 200000;

// Samples in one format.
struct Pcm {
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 2;
    int rate = 44100;
    std::vector<Uint8> bytes;
    int frame_bytes() const { return SDL_AUDIO_BITSIZE(format) / 8 * channels; }
    long frames() const { return frame_bytes() ? static_cast<long>(bytes.size() / frame_bytes()) : 0; }
};

using PcmPtr = std::shared_ptr<const Pcm>;

// A file decoded off the main thread. The worker writes the samples and
// then `state`; the main thread takes them once `state` is 0.
struct SoundJob {
    std::string path;
    std::string bytes;              // a sound file in memory, decoded instead of the file
    Pcm device;                     // the mixer's format (rate, channels, sample type)
    bool mixer_open = false;
    bool keep_original = true;      // false: only the mixer's copy is kept
    std::atomic<int> state{1};      // 1 decoding, 0 decoded, -1 failed
    PcmPtr source;
    PcmPtr playing;
    int native_rate = 0;
    long frames = 0;
};

// One play buffer: a playing copy of the sound on a mixer channel. Its
// position comes from the kit's clock, so headless runs on the virtual
// clock repeat exactly.
struct Voice {
    bool active = false;
    int channel = -1;
    Mix_Chunk chunk{};              // a view into the sound's converted samples
    int start_ms = 0;
    long start_frame = 0;           // in the sound's own frames
    bool loop = false;
    unsigned serial = 0;            // start order, to find the latest voice
};

struct Sound {
    bool alive = false;
    std::string path;               // as loaded, for the trace
    std::shared_ptr<SoundJob> job; // while loading
    bool failed = false;
    PcmPtr source;                  // what frequency changes resample from
    PcmPtr playing;                 // the mixer's format at the playback rate
    int native_rate = 0;            // the file's own sample rate
    long frames = 0;                // length in the file's own frames
    int rate = 0;                   // playback rate in Hz (the file's own by default)
    int volume = 255;
    long position = 0;              // where a play from the handle's position starts
    std::vector<Voice> voices;      // buffer_count play buffers
    unsigned serial = 0;
    media::StreamRef stream;        // a streamed sound's player (then no samples)
};

struct State {
    bool mixer_open = false;        // false: sounds still play on the clock, silently
    Pcm device;                     // the mixer's format, samples empty
    int data_type = DX_SOUNDDATATYPE_MEMNOPRESS;
    std::vector<Sound> sounds;      // index = handle index
};
extern State state;

// The mixer on a sound device (sound_device.cpp); false when none opens.
bool open_device(int rate, int chunk_frames);
void close_device();

// The sound behind a handle, or null (-1, unknown, deleted).
Sound* find_sound(int handle);
// Sound ready to play: loaded, and a finished decode taken over.
Sound* ready_sound(int handle);
bool take_finished_decode(Sound& s);

// Decoding (thread-safe: used on the worker). The file's samples, or null.
PcmPtr decode_file(const std::string& path, const Pcm& device, bool mixer_open);
PcmPtr decode_bytes(const std::string& bytes, const Pcm& device, bool mixer_open);
// `from` played at `rate` Hz (its own rate plays it unchanged), in the
// format and rate of `to`; `from` itself when nothing changes, null on failure.
PcmPtr convert_pcm(const PcmPtr& from, int rate, const Pcm& to);
// Samples to play the sound at `hz` (its own rate when hz <= 0).
bool set_play_rate(Sound& s, int hz);

// Streamed sounds (sound_stream.cpp): compressed files played by libmpv.
bool streams(const std::string& path, int data_type);
bool take_opened_stream(Sound& s);  // false while opening; sets `failed` on failure
int stream_play(Sound& s, int play_type, bool top_position);
int stream_stop(Sound& s);
int stream_check(Sound& s);
void stream_volume(Sound& s);       // applies s.volume
int stream_frequency(Sound& s, int hz);
int stream_total_ms(Sound& s);
int stream_current_ms(Sound& s);
int stream_set_ms(Sound& s, long long ms);
int stream_current_samples(Sound& s);
int stream_set_samples(Sound& s, long long samples);

// Voices.
void stop_voices(Sound& s);
bool voice_playing(const Sound& s, const Voice& v, int now);
long voice_frame(const Sound& s, const Voice& v, int now);
void refresh_voices(Sound& s, int now);

}  // namespace kit::sound
