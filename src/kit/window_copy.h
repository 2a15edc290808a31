// Showing the back screen by copying it into the window's pixels, for
// renderers that draw on the CPU (see window_copy.cpp). Needs only SDL and the window
// system, so the trace replay presents its frames the same way.
#pragma once

#include <SDL.h>

namespace kit {

// Shows `back`, a render target of `renderer`, stretched by a whole number
// over the window. True when shown; false when this window, renderer or
// scale is not shown this way, and the caller stretches through the renderer.
bool present_by_copy(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* back);

// True when `renderer` draws on the CPU: SDL's software renderer, or GL
// served by a software rasteriser (llvmpipe, softpipe, swrast).
bool drawn_on_cpu(SDL_Renderer* renderer);

// Frees the shared picture; called before the window is destroyed.
void release_window_copy();

}  // namespace kit
