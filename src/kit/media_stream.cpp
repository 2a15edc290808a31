// Opening and shutting down mpv players: their options, the wait until a
// file plays, what is read about it then (length, picture size, frame rate,
// sample rate), and the software rendering of video frames into memory.
#include "kit/media_stream.h"

#include <mpv/client.h>
#include <mpv/render.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <filesystem>

#include "kit/kit_core.h"

namespace kit::media {

namespace {

// A local file opens in a fraction of a second; past this it counts as broken.
constexpr auto open_timeout = std::chrono::seconds(10);
constexpr int open_wait_slice_ms = 50;
// Pictures of movies fit in this box: a larger video is rendered smaller,
// since the stage never shows more and the software renderer's cost grows
// with the pixel count.
constexpr int max_picture_w = 1920;
constexpr int max_picture_h = 1080;
constexpr size_t frame_alignment = 64;

std::atomic<bool> closing{false};

void on_wakeup(void* data) {
    auto* s = static_cast<Stream*>(data);
    {
        std::lock_guard lock(s->wake_mutex);
        s->woken = true;
    }
    s->wake.notify_all();
}

// libasound reports a machine without sound cards on stderr itself, so ALSA
// is tried only where there are cards.
const char* audio_outputs(bool headless) {
    if (headless) return "null";
    std::error_code error;
    return std::filesystem::exists("/dev/snd", error) ? "pulse,alsa,null" : "pulse,null";
}

void set_options(const Stream& s) {
    bool movie = s.kind == Kind::movie;
    struct Option {
        const char* name;
        const char* value;
    };
    const Option options[] = {
        {"config", "no"},
        {"terminal", "no"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        {"osd-level", "0"},
        {"sid", "no"},
        {"sub-auto", "no"},
        {"audio-display", "no"},
        {"idle", "yes"},
        {"keep-open", "yes"},
        {"pause", "yes"},
        {"hwdec", "no"},
        // Frequency changes resample, as with the kit's other sounds.
        {"audio-pitch-correction", "no"},
        // Frames are taken once per game frame; the renderer must never wait.
        {"video-timing-offset", "0"},
        {"audio-client-name", "Reelwise"},
        {"ao", audio_outputs(s.virtual_time)},
        {"vo", movie ? "libmpv" : "null"},
        {"vid", movie ? "auto" : "no"},
        // Headless movies are silent and step frame by frame: no audio to wait for.
        {"aid", movie && s.virtual_time ? "no" : "auto"},
    };
    for (const Option& o : options) mpv_set_option_string(s.mpv, o.name, o.value);
}

mpv_event* next_event(Stream& s) {
    mpv_event* e = mpv_wait_event(s.mpv, 0);
    return e->event_id == MPV_EVENT_NONE ? nullptr : e;
}

// Frames shown before the picture size is known are taken without drawing,
// so the player never waits for them.
void skip_frame(Stream& s) {
    if (!(mpv_render_context_update(s.render) & MPV_RENDER_UPDATE_FRAME)) return;
    int skip = 1;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_SKIP_RENDERING, &skip},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_render_context_render(s.render, params);
}

// On the opening thread: until the file plays from its start (its first
// frame shown, its audio ready). False when it ends or fails first, takes
// too long, or the stream is let go of.
bool wait_until_started(Stream& s) {
    auto deadline = std::chrono::steady_clock::now() + open_timeout;
    bool loaded = false;
    for (;;) {
        if (s.cancelled.load() || closing.load()) return false;
        while (mpv_event* e = next_event(s)) {
            switch (e->event_id) {
                case MPV_EVENT_FILE_LOADED: loaded = true; break;
                case MPV_EVENT_PLAYBACK_RESTART:
                    if (loaded) return true;
                    break;
                case MPV_EVENT_END_FILE:
                case MPV_EVENT_SHUTDOWN: return false;
                default: break;
            }
        }
        if (s.render) skip_frame(s);
        if (std::chrono::steady_clock::now() >= deadline) return false;
        wait_for_wakeup(s, open_wait_slice_ms);
    }
}

long long int_property(const Stream& s, const char* name) {
    int64_t v = 0;
    return mpv_get_property(s.mpv, name, MPV_FORMAT_INT64, &v) >= 0 ? v : 0;
}

double double_property(const Stream& s, const char* name) {
    double v = 0;
    return mpv_get_property(s.mpv, name, MPV_FORMAT_DOUBLE, &v) >= 0 && std::isfinite(v) ? v : 0;
}

// The picture's size (display size, fitted into the box) and its memory.
void set_up_picture(Stream& s) {
    long long w = int_property(s, "dwidth");
    long long h = int_property(s, "dheight");
    if (w <= 0 || h <= 0) return;
    double fit = std::min({1.0, static_cast<double>(max_picture_w) / static_cast<double>(w),
                           static_cast<double>(max_picture_h) / static_cast<double>(h)});
    s.width = std::max(1, static_cast<int>(std::lround(static_cast<double>(w) * fit)));
    s.height = std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * fit)));
    s.stride = (static_cast<size_t>(s.width) * 4 + frame_alignment - 1) / frame_alignment * frame_alignment;
    s.frame_memory.assign(s.stride * static_cast<size_t>(s.height) + frame_alignment, 0);
    auto address = reinterpret_cast<uintptr_t>(s.frame_memory.data());
    s.frame = s.frame_memory.data() + (frame_alignment - address % frame_alignment) % frame_alignment;
    s.fps = double_property(s, "container-fps");
    render_frame(s);
    s.shown_frame = 0;
}

bool load(Stream& s) {
    s.mpv = mpv_create();
    if (!s.mpv) return false;
    set_options(s);
    if (mpv_initialize(s.mpv) < 0) return false;
    mpv_set_wakeup_callback(s.mpv, on_wakeup, &s);
    if (s.kind == Kind::movie) {
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
            {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (mpv_render_context_create(&s.render, s.mpv, params) < 0) {
            s.render = nullptr;
            return false;
        }
        mpv_render_context_set_update_callback(s.render, on_wakeup, &s);
    }
    observe(s);
    // A relative name is a file beside the program, never a protocol or stdin.
    std::string target = s.path.starts_with('/') ? s.path : "./" + s.path;
    const char* command[] = {"loadfile", target.c_str(), nullptr};
    if (mpv_command(s.mpv, command) < 0 || !wait_until_started(s)) return false;
    s.duration_ms = double_property(s, "duration") * 1000.0;
    if (s.kind == Kind::sound) {
        s.sample_rate = static_cast<int>(int_property(s, "audio-params/samplerate"));
        return s.sample_rate > 0;
    }
    set_up_picture(s);
    return true;
}

void shut_down(Stream& s) {
    if (s.render) {
        mpv_render_context_set_update_callback(s.render, nullptr, nullptr);
        mpv_render_context_free(s.render);
        s.render = nullptr;
    }
    if (s.mpv) {
        mpv_set_wakeup_callback(s.mpv, nullptr, nullptr);
        mpv_terminate_destroy(s.mpv);
        s.mpv = nullptr;
    }
}

void finish_open(Stream& s) {
    bool ok = load(s);
    if (!ok) shut_down(s);
    s.state.store(ok ? 0 : -1, std::memory_order_release);
}

}  // namespace

Stream::~Stream() { shut_down(*this); }

StreamRef& StreamRef::operator=(StreamRef&& other) noexcept {
    if (this != &other) {
        release();
        stream_ = std::move(other.stream_);
    }
    return *this;
}

void StreamRef::release() {
    if (!stream_) return;
    stream_->cancelled.store(true);
    on_wakeup(stream_.get());
    // Silent at once, even while the worker is still busy with other files.
    if (stream_->state.load(std::memory_order_acquire) == 0) {
        int pause = 1;
        mpv_set_property_async(stream_->mpv, 0, "pause", MPV_FORMAT_FLAG, &pause);
    }
    if (closing.load()) {
        stream_.reset();
        return;
    }
    worker_submit([s = std::move(stream_)]() mutable { s.reset(); });
}

StreamRef open_stream(const std::string& path, Kind kind, bool async) {
    auto s = std::make_shared<Stream>();
    s->path = path;
    s->kind = kind;
    s->virtual_time = run_options().headless;
    // mpv refuses to start under a locale whose numbers are not written the C way.
    std::setlocale(LC_NUMERIC, "C");
    if (async) {
        if (s->virtual_time) s->loading_until_after = GetNowCount();
        worker_submit([s] { finish_open(*s); });
    } else {
        finish_open(*s);
    }
    return StreamRef(std::move(s));
}

int open_state(Stream& s) {
    if (s.virtual_time && s.loading_until_after >= 0) {
        if (GetNowCount() == s.loading_until_after) return 1;
        // The clock moved without a flip (which waits for the worker): wait here.
        if (s.state.load(std::memory_order_acquire) == 1) worker_drain();
        s.loading_until_after = -1;
    }
    return s.state.load(std::memory_order_acquire);
}

void wait_for_wakeup(Stream& s, int ms) {
    std::unique_lock lock(s.wake_mutex);
    s.wake.wait_for(lock, std::chrono::milliseconds(ms), [&] { return s.woken; });
    s.woken = false;
}

void render_frame(Stream& s) {
    int size[2] = {s.width, s.height};
    int block = 0;
    char format[] = "bgra";
    mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                 {MPV_RENDER_PARAM_SW_FORMAT, format},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &s.stride},
                                 {MPV_RENDER_PARAM_SW_POINTER, s.frame},
                                 {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_render(s.render, params) >= 0) ++s.frame_serial;
}

void media_init() {
    closing.store(false);
    std::setlocale(LC_NUMERIC, "C");
}

void media_end() { closing.store(true); }

}  // namespace kit::media
