// The zoom that the picture and movie views share: the backdrop grows from
// 0.8 to the full stage (with a small overshoot) while the interface is hidden.
#pragma once

namespace media {

// Scale at zoom z (0..10).
double zoom_scale(int z);
// One frame: z + 1 while growing, - 1 otherwise, within 0..10; the chime
// sounds at z 1 on the way up and at z 6 on the way down.
void step_zoom(int& z, bool grow);

}  // namespace media
