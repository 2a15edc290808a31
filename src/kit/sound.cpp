// Sounds: the mixer's life cycle, loading (on the kit's worker when
// asynchronous loading is on), deleting, and the handles' labels.

#include <unistd.h>

#include "kit/outside_file.h"
#include "kit/sound_internal.h"

namespace kit {

namespace sound {

State state;

namespace {

constexpr int mixer_rate = 44100;
constexpr int mixer_chunk_frames = 1024;
// Enough for the effects of a busy frame overlapping a playing track.
constexpr int mixer_channels = 32;

// The mixer's format (also when there is no device: sounds then keep time
// on the clock without being heard).
void query_device() {
    state.device = Pcm{};
    state.device.rate = mixer_rate;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (state.mixer_open && Mix_QuerySpec(&rate, &format, &channels)) {
        state.device.rate = rate;
        state.device.format = format;
        state.device.channels = channels;
    }
}

bool file_opens(const std::string& path) {
    const int fd = open_outside_file(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// Decodes and converts on whichever thread runs it; touches only the job.
void run_job(SoundJob& job) {
    PcmPtr original = job.bytes.empty() ? decode_file(job.path, job.device, job.mixer_open)
                                        : decode_bytes(job.bytes, job.device, job.mixer_open);
    if (original) {
        job.native_rate = original->rate;
        job.frames = original->frames();
        job.playing = convert_pcm(original, original->rate, job.device);
        job.source = job.keep_original ? original : job.playing;
    }
    job.state.store(job.playing ? 0 : -1, std::memory_order_release);
}

// Decodes the sound's file (or `bytes`, a file in memory) into memory, on
// the worker when loading in the background.
void start_decode(Sound& s, std::string bytes) {
    auto job = std::make_shared<SoundJob>();
    job->path = s.path;
    job->bytes = std::move(bytes);
    job->device = state.device;
    job->mixer_open = state.mixer_open;
    job->keep_original = state.data_type != DX_SOUNDDATATYPE_MEMPRESS;
    s.job = job;
    if (core().async_load) {
        s.alive = true;
        worker_submit([job] { run_job(*job); });
    } else {
        run_job(*job);
        s.alive = take_finished_decode(s);
    }
}

// A handle for a sound whose loading has started, or -1 when it failed.
int keep_sound(Sound&& s) {
    if (!s.alive) return -1;
    state.sounds.push_back(std::move(s));
    return make_handle(HandleKind::sound, static_cast<int>(state.sounds.size() - 1));
}

}  // namespace

Sound* find_sound(int handle) {
    if (handle_kind(handle) != HandleKind::sound) return nullptr;
    int index = handle_index(handle);
    if (index >= static_cast<int>(state.sounds.size()) || !state.sounds[index].alive) return nullptr;
    return &state.sounds[index];
}

bool take_finished_decode(Sound& s) {
    if (s.stream) return take_opened_stream(s);
    if (!s.job) return !s.failed;
    int done = s.job->state.load(std::memory_order_acquire);
    if (done == 1) return false;
    if (done == 0) {
        s.source = std::move(s.job->source);
        s.playing = std::move(s.job->playing);
        s.native_rate = s.job->native_rate;
        s.rate = s.native_rate;
        s.frames = s.job->frames;
    } else {
        s.failed = true;
    }
    s.job.reset();
    return !s.failed;
}

Sound* ready_sound(int handle) {
    Sound* s = find_sound(handle);
    return s && take_finished_decode(*s) ? s : nullptr;
}

}  // namespace sound

using namespace sound;

bool sound_init() {
    state = State{};
    if (open_device(mixer_rate, mixer_chunk_frames)) {
        state.mixer_open = true;
        Mix_AllocateChannels(mixer_channels);
    }
    query_device();
    return state.mixer_open;
}

void sound_end() {
    for (Sound& s : state.sounds)
        if (s.alive) stop_voices(s);
    if (state.mixer_open) close_device();
    state = State{};
}

std::string sound_label(int handle) {
    if (handle_kind(handle) != HandleKind::sound) return "-1";
    int index = handle_index(handle);
    if (index >= static_cast<int>(state.sounds.size())) return "-1";
    return state.sounds[index].path;
}

int sound_async_state(int handle) {
    Sound* s = find_sound(handle);
    if (!s) return -1;
    if (take_finished_decode(*s)) return 0;
    return s->failed ? -1 : 1;
}

}  // namespace kit

using namespace kit;
using namespace kit::sound;

int LoadSoundMem(const char16_t* path, int buffer_count, int /*union_handle*/) {
    std::string file = path_bytes(path ? path : u"");
    Trace trace("LoadSoundMem");
    if (trace) trace.text8(file);
    int result = -1;
    // A file that cannot be opened fails at once, also when loading in the background.
    if (!file.empty() && file_opens(file)) {
        Sound s;
        s.path = file;
        s.voices.resize(buffer_count < 1 ? 1 : buffer_count > max_buffers ? max_buffers : buffer_count);
        if (streams(file, state.data_type)) {
            s.stream = media::open_stream(file, media::Kind::sound, core().async_load);
            s.alive = core().async_load || take_finished_decode(s);
        } else {
            start_decode(s, std::string{});
        }
        result = keep_sound(std::move(s));
    }
    if (trace) trace.raw(sound_label(result));
    return result;
}

int LoadSoundMemByMemImage(const void* image, int size, int buffer_count) {
    Trace trace("LoadSoundMemByMemImage");
    if (trace) trace.i(size);
    int result = -1;
    if (image && size > 0) {
        Sound s;
        s.path = "memory";
        s.voices.resize(buffer_count < 1 ? 1 : buffer_count > max_buffers ? max_buffers : buffer_count);
        start_decode(s, std::string(static_cast<const char*>(image), static_cast<size_t>(size)));
        result = keep_sound(std::move(s));
    }
    if (trace) trace.raw(sound_label(result));
    return result;
}

// Sounds in memory: the compressed type keeps only the mixer's copy of the
// samples; the default also keeps the file's own, for exact frequency
// changes. Which files stream instead is told in sound_stream.cpp.
int SetCreateSoundDataType(int type) {
    state.data_type = type;
    return 0;
}

int DeleteSoundMem(int handle) {
    Sound* s = find_sound(handle);
    if (!s) return -1;
    stop_voices(*s);
    // A decode still running keeps its job alive until it finishes, then drops it.
    std::string path = std::move(s->path);
    *s = Sound{};
    s->path = std::move(path);
    return 0;
}
