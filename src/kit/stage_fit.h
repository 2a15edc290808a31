// Where the logical screen stands in a window of another shape.
#pragma once

#include <SDL.h>

namespace kit {

// The largest rectangle of the logical screen's shape centred in a client
// area of client_w x client_h, with black bands beside it or above and
// below it; the whole client area when the shapes differ by rounding only.
SDL_Rect stage_rect(int client_w, int client_h, int logical_w, int logical_h);

}  // namespace kit
