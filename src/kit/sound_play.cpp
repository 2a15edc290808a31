// Playing sounds: play buffers (voices) on mixer channels, volume, playback
// rate, and positions. SDL_mixer reports no position of a chunk, so a voice's
// position is its start frame plus the time since it started on the kit's
// clock at the playback rate; CheckSoundMem follows the same clock.
#include <cmath>
#include <vector>

#include "kit/sound_internal.h"

namespace kit::sound {

namespace {

// The kit's volume 0..255 is a power ratio (255 full, 128 about -3 dB);
// SDL_mixer's chunk volume 0..128 scales amplitude, hence the square root.
int mixer_volume(int volume) {
    if (volume <= 0) return 0;
    return static_cast<int>(std::lround(MIX_MAX_VOLUME * std::sqrt(volume / 255.0)));
}

long long frames_in(long long ms, int rate) { return ms * rate / 1000; }

void halt_voice(Voice& v) {
    // The channel may since have been given to another voice: only halt our own.
    if (v.channel >= 0 && state.mixer_open && Mix_GetChunk(v.channel) == &v.chunk) Mix_HaltChannel(v.channel);
    v.active = false;
    v.channel = -1;
}

void start_voice(Sound& s, Voice& v, long frame, bool loop, int now) {
    halt_voice(v);
    v.active = true;
    v.start_ms = now;
    v.start_frame = frame;
    v.loop = loop;
    v.serial = ++s.serial;
    if (!state.mixer_open || !s.playing) return;
    const Pcm& pcm = *s.playing;
    size_t offset = static_cast<size_t>(static_cast<long long>(frame) * pcm.rate / s.rate) * pcm.frame_bytes();
    if (offset >= pcm.bytes.size()) return;
    v.chunk.allocated = 0;
    v.chunk.abuf = const_cast<Uint8*>(pcm.bytes.data()) + offset;
    v.chunk.alen = static_cast<Uint32>(pcm.bytes.size() - offset);
    v.chunk.volume = static_cast<Uint8>(mixer_volume(s.volume));
    int loops = loop ? -1 : 0;
    v.channel = Mix_PlayChannel(-1, &v.chunk, loops);
    if (v.channel < 0) {
        // Every channel busy: the oldest sound gives way.
        int oldest = Mix_GroupOldest(-1);
        if (oldest >= 0) {
            Mix_HaltChannel(oldest);
            v.channel = Mix_PlayChannel(oldest, &v.chunk, loops);
        }
    }
}

Voice* latest_voice(Sound& s) {
    Voice* latest = nullptr;
    for (Voice& v : s.voices)
        if (v.active && (!latest || v.serial > latest->serial)) latest = &v;
    return latest;
}

// The handle's position: that of its latest playing voice, else the stored one.
long current_frame(Sound& s) {
    int now = GetNowCount();
    refresh_voices(s, now);
    Voice* v = latest_voice(s);
    return v ? voice_frame(s, *v, now) : s.position;
}

void set_position(Sound& s, long long frame) {
    if (frame < 0) frame = 0;
    if (frame > s.frames) frame = s.frames;
    s.position = static_cast<long>(frame);
    int now = GetNowCount();
    refresh_voices(s, now);
    if (Voice* v = latest_voice(s)) start_voice(s, *v, s.position, v->loop, now);
}

}  // namespace

long voice_frame(const Sound& s, const Voice& v, int now) {
    long long played = frames_in(now - v.start_ms, s.rate);
    long span = s.frames - v.start_frame;
    if (v.loop && span > 0) played %= span;
    return static_cast<long>(v.start_frame + played);
}

bool voice_playing(const Sound& s, const Voice& v, int now) {
    if (!v.active) return false;
    return v.loop ? s.frames > v.start_frame : voice_frame(s, v, now) < s.frames;
}

// Voices whose time on the clock is up are free again; the clock rules, so
// the channel ends with them (on the virtual clock the mixer lags behind).
// A sound played to its end starts from the top next time.
void refresh_voices(Sound& s, int now) {
    for (Voice& v : s.voices) {
        if (!v.active || voice_playing(s, v, now)) continue;
        if (v.serial == s.serial) s.position = 0;
        halt_voice(v);
    }
}

void stop_voices(Sound& s) {
    for (Voice& v : s.voices) halt_voice(v);
}

bool set_play_rate(Sound& s, int hz) {
    if (hz <= 0) hz = s.native_rate;
    hz = hz < min_play_rate ? min_play_rate : hz > max_play_rate ? max_play_rate : hz;
    if (hz == s.rate && s.playing) return true;
    // The source is the file's own samples, or the mixer's copy at its rate.
    long long declared = static_cast<long long>(s.source->rate) * hz / s.native_rate;
    PcmPtr playing = convert_pcm(s.source, static_cast<int>(declared), state.device);
    if (!playing) return false;
    s.playing = std::move(playing);
    s.rate = hz;
    return true;
}

}  // namespace kit::sound

using namespace kit;
using namespace kit::sound;

int PlaySoundMem(int handle, int play_type, int top_position) {
    Trace trace("PlaySoundMem");
    if (trace) trace.sound(handle).i(play_type).flag(top_position);
    Sound* s = ready_sound(handle);
    if (!s) return -1;
    if (s->stream) return stream_play(*s, play_type, top_position != 0);
    int now = GetNowCount();
    refresh_voices(*s, now);
    Voice* latest = latest_voice(*s);
    // Continuing a sound that plays already leaves it as it is.
    if (!top_position && latest) return 0;
    long frame = top_position || s->position >= s->frames ? 0 : s->position;
    // A free play buffer, or else the one that started longest ago.
    Voice* voice = &s->voices[0];
    for (Voice& v : s->voices) {
        if (!v.active) {
            voice = &v;
            break;
        }
        if (v.serial < voice->serial) voice = &v;
    }
    bool loop = play_type == DX_PLAYTYPE_LOOP;
    start_voice(*s, *voice, frame, loop, now);
    // The blocking type waits for the end (on the virtual clock when headless).
    if (play_type == DX_PLAYTYPE_NORMAL && !loop)
        WaitTimer(static_cast<int>((s->frames - frame) * 1000LL / s->rate));
    return 0;
}

int StopSoundMem(int handle) {
    Trace trace("StopSoundMem");
    if (trace) trace.sound(handle);
    Sound* s = ready_sound(handle);
    if (!s) return -1;
    if (s->stream) return stream_stop(*s);
    s->position = current_frame(*s);
    stop_voices(*s);
    return 0;
}

int CheckSoundMem(int handle) {
    Sound* s = find_sound(handle);
    if (!s) return -1;
    if (!take_finished_decode(*s)) return s->failed ? -1 : 0;
    if (s->stream) return stream_check(*s);
    int now = GetNowCount();
    refresh_voices(*s, now);
    return latest_voice(*s) ? 1 : 0;
}

int ChangeVolumeSoundMem(int volume, int handle) {
    Trace trace("ChangeVolumeSoundMem");
    if (trace) trace.i(volume).sound(handle);
    Sound* s = find_sound(handle);
    if (!s) return -1;
    s->volume = volume < 0 ? 0 : volume > 255 ? 255 : volume;
    // A streamed sound still opening takes its volume when it starts playing.
    if (s->stream) {
        if (take_finished_decode(*s)) stream_volume(*s);
        return 0;
    }
    // Chunk volume is read while mixing, so playing voices follow at once.
    for (Voice& v : s->voices)
        if (v.active) v.chunk.volume = static_cast<Uint8>(mixer_volume(s->volume));
    return 0;
}

int SetFrequencySoundMem(int hz, int handle) {
    Trace trace("SetFrequencySoundMem");
    if (trace) trace.i(hz).sound(handle);
    Sound* s = ready_sound(handle);
    if (!s) return -1;
    if (s->stream) return stream_frequency(*s, hz);
    int now = GetNowCount();
    refresh_voices(*s, now);
    // Playing voices go on from where they are, at the new rate.
    struct Resume {
        Voice* voice;
        long frame;
    };
    Resume resume[max_buffers];
    int count = 0;
    for (Voice& v : s->voices) {
        if (!v.active) continue;
        // In start order, so the latest voice stays the latest.
        int at = count++;
        while (at > 0 && resume[at - 1].voice->serial > v.serial) resume[at] = resume[at - 1], --at;
        resume[at] = {&v, voice_frame(*s, v, now)};
    }
    for (int k = 0; k < count; ++k) halt_voice(*resume[k].voice);
    if (!set_play_rate(*s, hz)) return -1;
    for (int k = 0; k < count; ++k) start_voice(*s, *resume[k].voice, resume[k].frame, resume[k].voice->loop, now);
    return 0;
}

int GetSoundTotalTime(int handle) {
    Sound* s = ready_sound(handle);
    if (s && s->stream) return stream_total_ms(*s);
    return s ? static_cast<int>(s->frames * 1000LL / s->rate) : -1;
}

int GetSoundCurrentTime(int handle) {
    Sound* s = ready_sound(handle);
    if (s && s->stream) return stream_current_ms(*s);
    return s ? static_cast<int>(current_frame(*s) * 1000LL / s->rate) : -1;
}

int SetSoundCurrentTime(int ms, int handle) {
    Sound* s = ready_sound(handle);
    if (!s) return -1;
    if (s->stream) return stream_set_ms(*s, ms);
    set_position(*s, frames_in(ms, s->rate));
    return 0;
}

int GetSoundCurrentPosition(int handle) {
    Sound* s = ready_sound(handle);
    if (s && s->stream) return stream_current_samples(*s);
    return s ? static_cast<int>(current_frame(*s)) : -1;
}

int SetSoundCurrentPosition(int samples, int handle) {
    Sound* s = ready_sound(handle);
    if (!s) return -1;
    if (s->stream) return stream_set_samples(*s, samples);
    set_position(*s, samples);
    return 0;
}
