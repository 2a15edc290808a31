/*
 * Counts frames of a track step: frame 1 records the direction, frames 1 to 20 return the step's
 * screen, and frame 21 resets the count and returns the hub.
 */
#include "core/codes.h"
#include "core/frame_input.h"
#include "media/player.h"

namespace media {

namespace {

constexpr int step_frames = 20;
constexpr int next = 1;

}  // namespace

int track_step(int direction) {
    media::State& m = media::state;
    core::block_input();
    if (++m.track_step_frames == 1) m.skip_direction = direction;
    if (m.track_step_frames <= step_frames) return direction == next ? menu::next_track : menu::previous_track;
    m.track_step_frames = 0;
    return menu::hub;
}

}  // namespace media
