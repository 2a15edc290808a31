// The draw list: every draw of the kit becomes one command, carried out at
// once or, while a frame is not to be shown, kept until its result is
// needed (the frame is shown, shot or read back, or a texture it uses is
// about to change). Work whose result a later full clear overwrites is
// dropped unseen; canvases still read later keep every draw they need.
#pragma once

#include <SDL.h>

namespace kit {

// How one draw blends: the SDL blend mode, the tint (colour and alpha
// modulation for pictures, the colour itself for boxes and clears) and the
// filter a picture is sampled with.
struct Paint {
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Color tint{255, 255, 255, 255};
    SDL_ScaleMode filter = SDL_ScaleModeNearest;
};

// Each draws onto the current draw screen.
void list_copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
               SDL_FPoint pivot, SDL_RendererFlip flip, const Paint& paint);
// Triangles of texture with their vertex colours; blend from paint.
void list_geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertex_count,
                   const int* indices, int index_count, const Paint& paint);
void list_box(const SDL_Rect& box, bool fill, const Paint& paint);
void list_clear(SDL_Color colour);    // the whole draw screen

// Whether draws are kept rather than carried out (set per frame). Draws
// are kept as well while earlier ones are, until the list is flushed.
void list_set_recording(bool recording);
bool list_recording();
// Carries out every kept draw; the renderer's target is the draw screen afterwards.
void list_flush();
// Before `texture` changes or goes away: kept draws that read or write it run first.
void before_texture_change(SDL_Texture* texture);
void list_discard();                   // the renderer is going away
size_t list_size();                    // kept draws

}  // namespace kit
