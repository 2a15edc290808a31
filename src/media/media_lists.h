// The two folder lists of the media screen: drawn, and acted on, each frame.
#pragma once

namespace media {

void draw_media_lists();

}  // namespace media
