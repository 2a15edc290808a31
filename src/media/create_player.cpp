#include "media/player.h"

void create_player() {
    media::reset();
    media_settings_path();
    read_media_settings();
}
