/*
 * create_player resets the media state before reading its settings, and start_player marks
 * playback as started.
 */
#include "media/player.h"

namespace media {

void create_player() {
    media::reset();
    media_settings_path();
    read_media_settings();
}

void start_player() { media::state.player_started = 1; }

}  // namespace media
