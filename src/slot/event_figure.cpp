// The reward events pose the avatar themselves; the rig that draws it is
// handed in by the shell.
#include "slot/avatar_cues.h"
#include "slot/reward_events.h"

namespace slot {

namespace {

EventFigure figure = nullptr;

}  // namespace

void set_event_figure(EventFigure f) { figure = f; }

void draw_event_figure(int with_pet) {
    if (figure) figure(slot::state.event_pose, with_pet, avatar_cues());
}

}  // namespace slot
