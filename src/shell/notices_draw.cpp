// The learner's notices (core/notices.h) over whatever screen is up: a dark
// band across the top of the stage, each notice in one or two lines, for a
// while after the last one came.
#include "core/assets.h"
#include "core/notices.h"
#include "core/screen.h"
#include "kit/kit.h"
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
    const core::Assets& a = core::assets;
    const int font = a.text_font[0];
    int lines = 0;
    for (int i = 0; i < n.count; ++i) lines += n.list[i].line2[0] ? 2 : 1;
    const int top = core::screen.y_offset + band_top;
    SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, band_blend);
    DrawBox(band_left, top, band_right, top + lines * line_height + 2 * band_padding, a.near_black, TRUE);
    SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 255);
    int y = top + band_padding;
    for (int i = 0; i < n.count; ++i) {
        for (const char16_t* line : {n.list[i].line1, n.list[i].line2}) {
            if (!line[0]) continue;
            DrawStringToHandle(text_left, y, line, a.white, font);
            y += line_height;
        }
    }
}

}  // namespace shell
