// The background picture behind the stage: a new picture slides down over
// the old one, which drops away; the view grows to the full stage with a
// dark frame while the interface is hidden.
#include "core/stage_layout.h"
#include "core/assets.h"
#include "core/input.h"
#include "core/screen.h"
#include "kit/kit.h"
#include "media/backdrop_zoom.h"
#include "media/player.h"
#include "core/stage_cover.h"

namespace media {

namespace {

constexpr int ready = 2;
constexpr int last_frame = 26;       // the slide-in ends here
constexpr int old_shown_below = 25;  // the old picture is drawn while t < 25
constexpr int frame_bottom = 544;
constexpr int max_zoom = 10;
constexpr int first_framed_zoom = 2;

// New picture offset u for t = 11..18; 272 from 19 on, 30 (t - 1) before.
constexpr int settle[8] = {280, 285, 280, 275, 270, 269, 270, 271};
// Old picture offset d for t = 10..25; 0 before.
constexpr int drop[16] = {-3, -5, -3, -1, 1, 2, 4, 8, 16, 32, 64, 114, 164, 214, 264, 314};

int new_offset(int t) {
    if (t <= 10) return 30 * (t - 1);
    if (t <= 18) return settle[t - 11];
    return stage::picture_centre_y;
}

int old_offset(int t) { return t < 10 ? 0 : drop[t - 10]; }

// The frame behind the grown picture: three panel shades, then near black.
KitColor frame_colour(int z) {
    const core::Assets& a = core::assets;
    switch (z) {
    case 2: return a.panel;
    case 3: return a.panel2;
    case 4: return a.panel3;
    default: return a.near_black;
    }
}

void draw_slot(int slot, int y, double scale) {
    const int screen_h = core::screen.screen_h;
    DrawRotaGraph2(stage::centre_x, y, stage::centre_x, screen_h / 2, scale, 0, media::state.picture_screens[slot], FALSE, FALSE);
}

}  // namespace

void draw_picture_view() {
    media::State& m = media::state;
    if (m.picture_enabled_total <= 0 || !m.picture_shown || m.movie_playing) {
        m.transition = 0;
        return;
    }
    const int yo = core::screen.y_offset;
    if (m.picture_load_state == ready) {
        if (++m.transition == 1) request_confirm_sound(1);
        if (m.transition >= last_frame) {
            m.picture_load_state = 0;
            m.transition = 0;
        }
    }
    step_zoom(m.picture_zoom, core::stage_cover.ui_hidden != 0);
    const int z = m.picture_zoom;
    const double scale = zoom_scale(z);
    const int t = m.transition;
    if (t > 0) {
        if (t < old_shown_below) draw_slot(1 - m.current_slot, yo + 2 * old_offset(t) + stage::picture_centre_y, scale);
        draw_slot(m.current_slot, yo + 2 * new_offset(t) - stage::picture_centre_y, scale);
        return;
    }
    // The frame closes in from a 20-pixel margin as the picture grows.
    if (z >= first_framed_zoom) {
        const int g = max_zoom - z;
        DrawBox(2 * g, yo + 2 * g, stage::stage_w - 2 * g, yo + frame_bottom - 2 * g, frame_colour(z), TRUE);
    }
    draw_slot(m.current_slot, core::screen.screen_h / 2, scale);
}

}  // namespace media
