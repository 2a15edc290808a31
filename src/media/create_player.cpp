#include "media/player.h"

namespace media {

void create_player() {
    media::reset();
    media_settings_path();
    read_media_settings();
}

}  // namespace media
