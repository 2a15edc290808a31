// The title line (the file name of a track as it starts or plays on) and the
// time line (the position after a pause or a move): each shows for a second
// in the same place, a new one taking over from the other.
#include <algorithm>

#include "core/stage_layout.h"
#include "core/assets.h"
#include "kit/kit.h"
#include "media/player.h"

namespace media {

namespace {

constexpr int shown_frames = 60;
constexpr const char16_t* time_format = u"%d:%d%d:%d%d";

// Advances a line's counter: shown while 1..60, then stopped at 0.
void advance(int& counter) { counter = counter < shown_frames ? counter + 1 : 0; }

struct Clock {
    int hours, minute_tens, minutes, second_tens, seconds;
};

Clock clock_of(int ms) {
    const int s = std::max(ms, 0) / 1000;
    const int minutes = s / 60 % 60;
    const int seconds = s % 60;
    return {s / 3600, minutes / 10, minutes % 10, seconds / 10, seconds % 10};
}

}  // namespace

void draw_title_line(int font, int y) {
    media::State& m = media::state;
    if (m.title_counter < 1) return;
    if (m.title_counter == 1) {
        m.title_width = GetDrawFormatStringWidthToHandle(font, u"%s", m.title_text.c_str());
        m.time_counter = 0;
    }
    const int x = stage::centre_x - std::min(m.title_width, stage::stage_w) / 2;
    DrawFormatStringToHandle(x, y, core::assets.white, font, u"%s", m.title_text.c_str());
    advance(m.title_counter);
}

void draw_time_line(int y) {
    media::State& m = media::state;
    if (m.time_counter < 1) return;
    const int font = core::assets.georgia_28;
    const Clock c = clock_of(m.position);
    if (m.time_counter == 1) {
        m.time_width = GetDrawFormatStringWidthToHandle(font, time_format, c.hours, c.minute_tens, c.minutes,
                                                        c.second_tens, c.seconds);
        m.title_counter = 0;
    }
    DrawFormatStringToHandle(stage::centre_x - m.time_width / 2, y, core::assets.white, font, time_format, c.hours,
                             c.minute_tens, c.minutes, c.second_tens, c.seconds);
    advance(m.time_counter);
}

}  // namespace media
