// The hub's media keys: back 30 s, forward 30 s, pause / play.
#include "core/codes.h"
#include "core/input.h"
#include "core/frame_input.h"
#include "media/player.h"

namespace media {

namespace {

constexpr int lock_frames = 20;
constexpr int seek_lock_frames = 6;  // moves may repeat sooner than pauses
constexpr int seek_ms = 30000;

}  // namespace

void media_keys() {
    media::State& m = media::state;
    if (m.media_key_lock < lock_frames) ++m.media_key_lock;
    const int code = core::frame_input.hit_code;
    if (code == hit::media_pause && m.media_key_lock >= lock_frames) {
        m.media_key_lock = 0;
        player_control(player_command::pause_or_play, 0);
        request_key_click(1);
    } else if ((code == hit::media_back || code == hit::media_forward) && m.media_key_lock >= seek_lock_frames) {
        m.media_key_lock = 0;
        player_control(code == hit::media_back ? player_command::back : player_command::forward, seek_ms);
        request_key_click(1);
    }
}

}  // namespace media
