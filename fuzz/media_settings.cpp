// Fuzzes the media settings file: any bytes as the file, read where the
// player keeps it. A record that is read leaves volumes the mixer accepts,
// a resume state the player knows and no negative resume position.
#include <cstddef>
#include <cstdint>

#include "media/media_state.h"
#include "kit/text16.h"
#include "media/player.h"
#include "scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::write_scratch("save_gk.dat", data, size);
    if (path.empty()) return 0;
    media::State& m = media::state;
    m.settings_path.set(kit::from_utf8(path).c_str());
    m.music_volume = 180;
    m.movie_volume = 8976;
    m.resume_state = media::resume::none;
    m.resume_position = 0;
    media::read_media_settings();

    if (m.music_volume < 0 || m.music_volume > 255) __builtin_trap();
    if (m.movie_volume < 0 || m.movie_volume > 10000) __builtin_trap();
    if (m.resume_state != media::resume::none && m.resume_state != media::resume::next_start) __builtin_trap();
    if (m.resume_position < 0) __builtin_trap();
    return 0;
}
