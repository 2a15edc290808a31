// The playing video behind the stage, fitted to it; it grows to fill the
// stage over a black box while the interface is hidden.
#include "core/stage_layout.h"
#include "core/assets.h"
#include "core/screen.h"
#include "kit/kit.h"
#include "media/backdrop_zoom.h"
#include "media/player.h"

namespace media {

namespace {


}  // namespace

void draw_movie_view(int grow) {
    media::State& m = media::state;
    if (!m.movie_playing) return;
    step_zoom(m.movie_zoom, grow == 1);
    if (grow == 1) DrawBox(0, 0, core::screen.screen_w, core::screen.screen_h, core::assets.near_black, TRUE);
    DrawRotaGraph2(stage::centre_x, core::screen.y_offset + stage::picture_centre_y, static_cast<int>(m.movie_half_w), static_cast<int>(m.movie_half_h),
                   m.movie_scale * zoom_scale(m.movie_zoom), 0, m.movie, FALSE, FALSE);
}

}  // namespace media
