// The position of a folder that plays in order.
#pragma once

namespace media {

// When `folder` of `kind` plays in order and `index` is the file its mode
// points at, the mode moves `step` (+1 or -1) files on, wrapping around.
void advance_play_position(int kind, int folder, int index, int step);
// The file a folder in order plays next, else `index` as drawn.
int in_order_index(int kind, int folder, int index);

}  // namespace media
