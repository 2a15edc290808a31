// A bar rising from the bottom of the stage with the name of a track or
// picture that could not be loaded; it stays for about five seconds.
#include "core/assets.h"
#include "core/screen.h"
#include "kit/kit.h"
#include "media/player.h"

namespace media {

namespace {

constexpr int banner_frames = 350;
constexpr int bar_y = 544;
constexpr int text_x = 175;
constexpr int text_y = 563;
constexpr int rise = 60;
constexpr int rise_step = 12;

// How far the bar has risen: up over frames 2-5, down over frames 296-299.
int lift(int frame) {
    if (frame >= 2 && frame <= 5) return rise_step * (frame - 1);
    if (frame >= 6 && frame <= 295) return rise;
    if (frame >= 296 && frame <= 299) return rise_step * (300 - frame);
    return 0;
}

// On the banner's second frame: which file it names. A track wins over a picture.
void take_failed_file() {
    media::State& m = media::state;
    int id = m.failed_track_id;
    m.banner_kind = media::track_kind;
    if (id != media::untouched_id) {
        m.failed_picture_id = media::untouched_id;
    } else {
        id = m.failed_picture_id;
        m.banner_kind = media::picture_kind;
    }
    m.banner_folder = id / media::id_per_folder;
    m.banner_index = id % media::id_per_folder;
}

const char16_t* failed_file() {
    const media::State& m = media::state;
    if (m.banner_frames < 2 || m.banner_folder < 0 || m.banner_folder >= media::max_folders || m.banner_index < 0 ||
        m.banner_index >= media::max_files)
        return u"";
    return m.libraries[m.banner_kind].files[m.banner_folder][m.banner_index];
}

}  // namespace

void draw_failure_banner() {
    media::State& m = media::state;
    if (m.failed_track_id == media::untouched_id && m.failed_picture_id == media::untouched_id) return;
    if (++m.banner_frames > banner_frames) {
        m.failed_track_id = media::untouched_id;
        m.failed_picture_id = media::untouched_id;
        m.banner_frames = 0;
        return;
    }
    if (m.banner_frames == 2) take_failed_file();
    // Down, the bar lies just below the stage; on a taller screen that is
    // no longer off the screen, so it is drawn only while it has risen.
    const int up = lift(m.banner_frames);
    if (up == 0) return;
    const core::Assets& a = core::assets;
    const int yo = core::screen.y_offset;
    DrawGraph(0, yo + bar_y - up, a.unsupported, TRUE);
    DrawFormatStringToHandle(text_x, yo + text_y - up, a.message_colour, a.message_font, u"%s", failed_file());
}

}  // namespace media
