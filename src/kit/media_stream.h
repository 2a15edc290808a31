// Files played by libmpv: movie pictures and streamed sounds. One mpv player
// per file; it is opened off the main thread, and the main thread only ever
// makes calls to it that return at once (events polled with no wait,
// commands and property changes sent asynchronously), except for the
// bounded waits of headless runs, where a movie's frames follow the kit's
// virtual clock.
//
// Audio goes to the desktop's own output (PulseAudio, else ALSA), never to
// SDL's device, so SDL_mixer and mpv never compete for it; without a device
// (and always when headless) the player plays into mpv's null output.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct mpv_handle;
struct mpv_render_context;

namespace kit::media {

enum class Kind { sound, movie };

// Where playback stands, kept on the main thread. Positions are in the
// file's own milliseconds.
struct Playback {
    bool running = false;      // asked to play, and not yet paused, stopped or ended
    bool loop = false;
    bool ended = false;        // ran to its end since it last started or moved
    double speed = 1.0;
    double base_ms = 0;        // the position when running began, or where it stands
    int base_clock = 0;        // the kit's clock then (headless)
    double reported_ms = 0;    // the player's last reported position
    bool seeking = false;      // a move was sent and has not landed yet
    bool unloaded = false;     // the player gave the file up (a read error): it only ends
};

struct Stream {
    // Fixed before the open.
    std::string path;
    Kind kind = Kind::sound;
    bool virtual_time = false;  // headless: the kit's clock moves the position

    // Headless, a load in the background shows as loading until the kit's
    // clock has moved on from this time, however fast the machine: runs repeat.
    int loading_until_after = -1;

    // Written by the open, read by the main thread once `state` is no longer 1
    // (through open_state).
    std::atomic<int> state{1};  // 1 opening, 0 open, -1 failed
    mpv_handle* mpv = nullptr;
    mpv_render_context* render = nullptr;  // movies only
    double duration_ms = 0;
    int sample_rate = 0;        // the audio's own rate (sounds)
    double fps = 0;             // frames per second of the video (0 when unknown)
    int width = 0;              // the picture rendered (0 for a file without one)
    int height = 0;

    // The current video frame, 4 bytes a pixel (B, G, R, A: opaque), rows of
    // `stride` bytes starting 64-byte aligned as the software renderer likes.
    std::vector<uint8_t> frame_memory;
    uint8_t* frame = nullptr;
    size_t stride = 0;
    unsigned frame_serial = 0;  // counts frames rendered into `frame`
    long shown_frame = -1;      // headless: the frame index in `frame`

    Playback play;              // main thread only

    // Wakeups from mpv's own threads (events, new frames) and cancellation.
    std::mutex wake_mutex;
    std::condition_variable wake;
    bool woken = false;
    std::atomic<bool> cancelled{false};

    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream();                  // shuts the player down (may wait for mpv)
};

// The main thread's hold on a stream. Letting go of it cancels an open still
// running and shuts the player down on the kit's worker, so the main thread
// never waits for mpv to finish.
class StreamRef {
public:
    StreamRef() = default;
    explicit StreamRef(std::shared_ptr<Stream> stream) : stream_(std::move(stream)) {}
    StreamRef(StreamRef&& other) noexcept = default;
    StreamRef& operator=(StreamRef&& other) noexcept;
    StreamRef(const StreamRef&) = delete;
    StreamRef& operator=(const StreamRef&) = delete;
    ~StreamRef() { release(); }

    Stream* get() const { return stream_.get(); }
    Stream* operator->() const { return stream_.get(); }
    Stream& operator*() const { return *stream_; }
    explicit operator bool() const { return stream_ != nullptr; }

private:
    void release();
    std::shared_ptr<Stream> stream_;
};

// Opens `path` for playing: on the kit's worker when `async`, else at once
// (waiting, within a bound, until the file is open or has failed). The
// stream's `state` tells how it went.
StreamRef open_stream(const std::string& path, Kind kind, bool async);

// Main thread: 1 while opening, 0 open, -1 failed.
int open_state(Stream& s);

// Main thread, on a stream whose state is 0: takes the player's news (its
// position, the end of the file) and renders a new video frame into `frame`
// when there is one. `want_frames` false (nothing shows the frames) spares a
// headless run the stepping of frames, and a run in real time the rendering.
void poll(Stream& s, bool want_frames);

// Playing (main thread, on an open stream). Positions are clamped to the file.
double position_ms(Stream& s);
bool playing(Stream& s);
void start(Stream& s, double from_ms, bool loop);
void halt(Stream& s);
void seek(Stream& s, double ms);
void set_volume(Stream& s, double amplitude);  // 0..1 of full amplitude
void set_speed(Stream& s, double speed);

// Kit life cycle: DxLib_Init and the very start of DxLib_End. After
// media_end, open waits give up and players are shut down where they are let go.
void media_init();
void media_end();

// Shared by the media files only.
void observe(Stream& s);                // asks the player to report position and end
void wait_for_wakeup(Stream& s, int ms);  // until the player has news, at most `ms`
void render_frame(Stream& s);           // the player's current frame into `frame`

}  // namespace kit::media
