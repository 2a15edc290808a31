// Playing an open stream: its position and its end. Headless, the kit's
// virtual clock moves the position and the player itself stays paused: it
// only shows a movie's frames, stepped to the frame of the clock's position
// at each poll, so the same frames give the same pictures on every run.
// Otherwise the player plays on its own and reports where it is.
#include <mpv/client.h>
#include <mpv/render.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "kit/kit.h"
#include "kit/media_stream.h"

namespace kit::media {

namespace {

enum : uint64_t { time_pos_id = 1, eof_id = 2 };

// A headless frame step waits at most this long for the player's frame.
constexpr auto step_timeout = std::chrono::seconds(2);
constexpr int step_wait_slice_ms = 10;
// Frame steps seek a quarter frame before a frame's start, so that the
// rounding of its time stamp never gives the frame after it.
constexpr double frame_lead = 0.25;

void send_seek(Stream& s, double ms) {
    char seconds[32];
    auto end = std::to_chars(seconds, seconds + sizeof seconds - 1, ms / 1000.0,
                             std::chars_format::fixed, 3).ptr;
    *end = '\0';
    const char* args[] = {"seek", seconds, "absolute+exact", nullptr};
    mpv_command_async(s.mpv, 0, args);
    s.play.seeking = true;
}

void send_flag(Stream& s, const char* name, bool on) {
    int value = on ? 1 : 0;
    mpv_set_property_async(s.mpv, 0, name, MPV_FORMAT_FLAG, &value);
}

void send_double(Stream& s, const char* name, double value) {
    mpv_set_property_async(s.mpv, 0, name, MPV_FORMAT_DOUBLE, &value);
}

double clamp_to_file(const Stream& s, double ms) {
    ms = std::max(ms, 0.0);
    return s.duration_ms > 0 ? std::min(ms, s.duration_ms) : ms;
}

bool past_end(const Stream& s, double ms) { return s.duration_ms > 0 && ms >= s.duration_ms; }

void reach_end(Stream& s) {
    Playback& p = s.play;
    p.running = false;
    p.ended = true;
    p.base_ms = s.duration_ms > 0 ? s.duration_ms : p.reported_ms;
}

// Drains the player's events without waiting. Its end counts only once a
// move has landed: an end reported before the move is old news.
void take_events(Stream& s) {
    Playback& p = s.play;
    for (mpv_event* e = mpv_wait_event(s.mpv, 0); e->event_id != MPV_EVENT_NONE;
         e = mpv_wait_event(s.mpv, 0)) {
        switch (e->event_id) {
            case MPV_EVENT_PROPERTY_CHANGE: {
                auto* property = static_cast<mpv_event_property*>(e->data);
                if (e->reply_userdata == time_pos_id && property->format == MPV_FORMAT_DOUBLE)
                    p.reported_ms = *static_cast<double*>(property->data) * 1000.0;
                else if (e->reply_userdata == eof_id && property->format == MPV_FORMAT_FLAG &&
                         *static_cast<int*>(property->data) && !p.seeking && !s.virtual_time)
                    reach_end(s);
                break;
            }
            case MPV_EVENT_PLAYBACK_RESTART:
                if (p.seeking) p.reported_ms = p.base_ms;
                p.seeking = false;
                break;
            case MPV_EVENT_END_FILE:
                p.seeking = false;
                p.unloaded = true;
                reach_end(s);
                break;
            default: break;
        }
    }
}

double clock_position(const Stream& s) {
    const Playback& p = s.play;
    if (!p.running) return p.base_ms;
    double ms = p.base_ms + (GetNowCount() - p.base_clock) * p.speed;
    return p.loop && s.duration_ms > 0 ? std::fmod(ms, s.duration_ms) : ms;
}

void update(Stream& s) {
    take_events(s);
    if (s.virtual_time && s.play.running && !s.play.loop && past_end(s, clock_position(s)))
        reach_end(s);
}

long frame_index(const Stream& s, double ms) {
    if (s.fps <= 0) return std::lround(ms);
    auto index = static_cast<long>(std::floor(ms * s.fps / 1000.0 + 1e-6));
    if (s.duration_ms <= 0) return index;
    long last = std::max(0L, static_cast<long>(std::ceil(s.duration_ms * s.fps / 1000.0)) - 1);
    return std::clamp(index, 0L, last);
}

void render_new_frame(Stream& s) {
    if (mpv_render_context_update(s.render) & MPV_RENDER_UPDATE_FRAME) render_frame(s);
}

// Headless: shows the frame of the clock's position, waiting (within a
// bound) until the player has it.
void step_to_clock(Stream& s) {
    long index = frame_index(s, position_ms(s));
    if (index == s.shown_frame) return;
    s.shown_frame = index;
    send_seek(s, s.fps > 0 ? std::max(0.0, (static_cast<double>(index) - frame_lead) * 1000.0 / s.fps)
                           : static_cast<double>(index));
    auto deadline = std::chrono::steady_clock::now() + step_timeout;
    for (;;) {
        take_events(s);
        render_new_frame(s);
        if (!s.play.seeking || std::chrono::steady_clock::now() >= deadline) break;
        wait_for_wakeup(s, step_wait_slice_ms);
    }
    s.play.seeking = false;
}

}  // namespace

void observe(Stream& s) {
    mpv_observe_property(s.mpv, time_pos_id, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(s.mpv, eof_id, "eof-reached", MPV_FORMAT_FLAG);
}

void poll(Stream& s, bool want_frames) {
    update(s);
    if (!s.render || s.width == 0) return;
    if (s.virtual_time && want_frames) step_to_clock(s);
    // Playing in real time, a frame nobody shows is not rendered; the next
    // one that is shown is the player's latest.
    if (!s.virtual_time && !want_frames) return;
    // A frame left by the player (a redraw of the same picture) is taken at
    // once, so it never waits for it.
    render_new_frame(s);
}

double position_ms(Stream& s) {
    update(s);
    const Playback& p = s.play;
    double ms = s.virtual_time ? clock_position(s) : p.running && !p.seeking ? p.reported_ms : p.base_ms;
    return clamp_to_file(s, ms);
}

bool playing(Stream& s) {
    update(s);
    return s.play.running;
}

void start(Stream& s, double from_ms, bool loop) {
    double current = position_ms(s);
    Playback& p = s.play;
    double from = clamp_to_file(s, from_ms);
    if (loop && past_end(s, from)) from = 0;
    p.loop = loop;
    p.ended = false;
    if (p.unloaded || (!loop && past_end(s, from))) {
        reach_end(s);
        return;
    }
    if (!s.virtual_time) {
        const char* loop_file = loop ? "inf" : "no";
        mpv_set_property_async(s.mpv, 0, "loop-file", MPV_FORMAT_STRING, &loop_file);
        if (std::abs(from - current) > 1.0) send_seek(s, from);
        send_flag(s, "pause", false);
    }
    p.running = true;
    p.base_ms = from;
    p.base_clock = GetNowCount();
}

void halt(Stream& s) {
    double at = position_ms(s);
    s.play.running = false;
    s.play.base_ms = at;
    if (!s.virtual_time) send_flag(s, "pause", true);
}

void seek(Stream& s, double ms) {
    update(s);
    Playback& p = s.play;
    p.ended = false;
    p.base_ms = clamp_to_file(s, ms);
    p.base_clock = GetNowCount();
    if (!s.virtual_time) send_seek(s, p.base_ms);
    if (p.running && !p.loop && past_end(s, p.base_ms)) reach_end(s);
}

void set_volume(Stream& s, double amplitude) {
    // mpv's volume is cubic: its gain is (volume / 100) cubed.
    if (!s.virtual_time) send_double(s, "volume", 100.0 * std::cbrt(std::clamp(amplitude, 0.0, 1.0)));
}

void set_speed(Stream& s, double speed) {
    double at = position_ms(s);
    s.play.base_ms = at;
    s.play.base_clock = GetNowCount();
    s.play.speed = speed;
    if (!s.virtual_time) send_double(s, "speed", speed);
}

}  // namespace kit::media
