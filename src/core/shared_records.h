// Resetting the records the whole game shares each frame.
#pragma once

namespace core {

// The screen, the frame's input, the scene, the settings, the window form,
// the background load, the stage cover, the shake and the focus back to their
// start-up values.
void reset_shared_records();

}  // namespace core
