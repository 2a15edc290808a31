/*
 * Moves the reel area's offset 60 pixels a frame toward -1200 while in the hub with hub media view
 * on and any track or picture enabled, and back to 0 otherwise.
 */
#include "core/codes.h"
#include "media/media_state.h"
#include "core/scene_state.h"
#include "slot/hud.h"
#include "slot/slot_state.h"

namespace slot {

namespace {

constexpr int slide_per_frame = 60;
constexpr int out_of_view = -1200;

}  // namespace

void reel_area_slide() {
    int& offset = slot::state.reel_area_offset;
    const media::State& p = media::state;
    const bool media_present = p.track_enabled_total > 0 || p.picture_enabled_total > 0;
    if (core::scene_state.scene == scene_code::hub && slot::state.hub_media_view == 1 && media_present) {
        // Twenty frames take it fully out, clamped at out_of_view.
        offset = offset - slide_per_frame < out_of_view ? out_of_view : offset - slide_per_frame;
    } else {
        offset = offset + slide_per_frame > 0 ? 0 : offset + slide_per_frame;
    }
}

void set_hub_media_view(int on) { slot::state.hub_media_view = on; }

}  // namespace slot
