// A framed window dragged to another shape keeps the picture's shape, as
// full screen does: the stage is scaled to fit and centred between bands,
// and the pointer is mapped back through the same rectangle.
#include "kit/stage_fit.h"

#include <cstdlib>

namespace kit {

SDL_Rect stage_rect(int client_w, int client_h, int logical_w, int logical_h) {
    const SDL_Rect whole{0, 0, client_w, client_h};
    if (client_w <= 0 || client_h <= 0 || logical_w <= 0 || logical_h <= 0) return whole;
    const long long wide = static_cast<long long>(client_w) * logical_h;
    const long long tall = static_cast<long long>(client_h) * logical_w;
    int w = client_w;
    int h = client_h;
    if (wide > tall)
        w = static_cast<int>((2 * static_cast<long long>(client_h) * logical_w + logical_h) / (2 * logical_h));
    else
        h = static_cast<int>((2 * static_cast<long long>(client_w) * logical_h + logical_w) / (2 * logical_w));
    if (std::abs(w - client_w) <= 1 && std::abs(h - client_h) <= 1) return whole;
    return SDL_Rect{(client_w - w) / 2, (client_h - h) / 2, w, h};
}

}  // namespace kit
