// The hub's media keys: back 30 s (888), forward 30 s (889), pause / play (890).
#include "core/input.h"
#include "core/frame_input.h"
#include "media/player.h"

namespace media {

namespace {

constexpr int lock_frames = 20;
constexpr int seek_lock_frames = 6;  // moves may repeat sooner than pauses
constexpr int seek_ms = 30000;
constexpr int back_code = 888;
constexpr int forward_code = 889;
constexpr int pause_code = 890;

}  // namespace

void media_keys() {
    media::State& m = media::state;
    if (m.media_key_lock < lock_frames) ++m.media_key_lock;
    const int code = core::frame_input.hit_code;
    if (code == pause_code && m.media_key_lock >= lock_frames) {
        m.media_key_lock = 0;
        player_control(player_command::pause_or_play, 0);
        request_key_click(1);
    } else if ((code == back_code || code == forward_code) && m.media_key_lock >= seek_lock_frames) {
        m.media_key_lock = 0;
        player_control(code == back_code ? player_command::back : player_command::forward, seek_ms);
        request_key_click(1);
    }
}

}  // namespace media
