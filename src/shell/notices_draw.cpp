// The learner's notices (core/notices.h) over whatever screen is up: a dark
// band across the top of the stage, each notice in one or two lines, for a
// while after the last one came.
#include "core/assets.h"
#include "core/notice.h"
#include "core/notices.h"
#include "core/screen.h"
#include "shell/scenes.h"

namespace shell {

namespace {

constexpr int band_left = 20;
constexpr int band_right = 940;
constexpr int band_top = 12;
constexpr int text_left = 34;
constexpr int line_height = 26;
constexpr int band_padding = 8;
constexpr int band_blend = 215;

}  // namespace

void draw_notices() {
    notices::State& n = notices::state;
    if (n.frames_left <= 0 || n.count == 0) return;
    --n.frames_left;
    // The band keeps a line for each notice's first line, even an empty one.
    int band_lines = 0;
    const char16_t* lines[2 * notices::max_notices];
    int shown = 0;
    for (int i = 0; i < n.count; ++i) {
        band_lines += n.list[i].line2[0] ? 2 : 1;
        for (const char16_t* line : {n.list[i].line1, n.list[i].line2})
            if (line[0]) lines[shown++] = line;
    }
    const int top = core::screen.y_offset + band_top;
    const NoticeLayout band{.box_x1 = band_left,
                            .box_y1 = top,
                            .box_x2 = band_right,
                            .box_y2 = top + band_lines * line_height + 2 * band_padding,
                            .box_alpha = band_blend,
                            .text_x = text_left,
                            .text_y = top + band_padding,
                            .line_height = line_height};
    draw_notice(band, lines, shown, core::assets.text_font[0]);
}

}  // namespace shell
