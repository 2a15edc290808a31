/*
 * Maps a zoom level from 0 to 10 to a backdrop scale, and steps that level by one each frame,
 * chiming at two points.
 */
#include "media/backdrop_zoom.h"

#include "core/input.h"

namespace media {

namespace {

constexpr int max_zoom = 10;
constexpr double scale_by_zoom[max_zoom + 1] = {0.8, 0.77, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0, 1.02, 1.01, 1.0};
constexpr int chime_growing = 1;
constexpr int chime_shrinking = 6;

}  // namespace

// Out-of-range z is clamped first, so -3 reads 0.8 and 12 reads 1.0.
double zoom_scale(int z) { return scale_by_zoom[z < 0 ? 0 : z > max_zoom ? max_zoom : z]; }

void step_zoom(int& z, bool grow) {
    if (grow && z < max_zoom) {
        if (++z == chime_growing) request_confirm_sound(1);
    } else if (!grow && z > 0) {
        if (--z == chime_shrinking) request_confirm_sound(1);
    }
}

}  // namespace media
