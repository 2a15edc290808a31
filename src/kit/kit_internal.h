// Shared between the kit's own source files only; game code never includes
// this (nor any SDL header).
//
// Ownership inside src/kit:
//   core (window, frame, screens, pictures, blending, input, time, chance,
//         asynchronous loading, the recorder, shots, scripted input, movies)
//   text (fonts, text drawing, UTF-16 formatting: text16.cpp, font*.cpp)
//   sound (sound*.cpp)
//   text files (file_read.cpp)
// What only core's own files share is in kit_core.h.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <string_view>

#include "kit/draw_list.h"
#include "kit/kit.h"

namespace kit {

// ---- Handles ----------------------------------------------------------------
// A handle carries its kind in bits 24..27, so one call (CheckHandleASyncLoad,
// the recorder) can tell a picture from a sound. -1 is never a valid handle.
enum class HandleKind { none = 0, graph = 1, sound = 2, font = 3, file = 4 };
constexpr int make_handle(HandleKind kind, int index) {
    return (static_cast<int>(kind) << 24) | (index & 0xFFFFFF);
}
constexpr HandleKind handle_kind(int handle) {
    return handle < 0 ? HandleKind::none : static_cast<HandleKind>((handle >> 24) & 0xF);
}
constexpr int handle_index(int handle) { return handle & 0xFFFFFF; }

// ---- Core state (owned by core) ------------------------------------------------
struct Core {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;  // null before DxLib_Init and when not rasterising
    bool software = false;             // the renderer is SDL's software renderer
    SDL_Surface* render_surface = nullptr;  // the software renderer's own (unused) output
    bool initialised = false;
    int logical_w = 960;
    int logical_h = 540;
    bool async_load = false;           // SetUseASyncLoadFlag
    bool premul_load = false;          // SetUsePremulAlphaConvertLoad
    int blend_mode = DX_BLENDMODE_NOBLEND;
    int blend_param = 255;
    int draw_mode = DX_DRAWMODE_NEAREST;

    // True when the renderer accepts the premultiplied-alpha blend mode
    // (`pma_blend`). Without it pictures load straight and draw with plain
    // alpha blending, and text should be rasterised straight as well.
    bool pma_supported = false;
    SDL_BlendMode pma_blend = SDL_BLENDMODE_BLEND;
    bool font_cache_premul = false;    // SetFontCacheUsePremulAlphaFlag

    // The current draw screen: DX_SCREEN_BACK or a canvas handle. Draws go
    // through the draw list, which targets that screen's texture.
    int draw_screen = DX_SCREEN_BACK;
    SDL_Texture* back = nullptr;       // the back screen, logical size, kept across flips

    // Window form and hook.
    WindowHookProc hook = nullptr;
    bool closed = false;               // the window was closed (SDL_QUIT)
    bool windowed = true;              // ChangeWindowMode
    bool always_run = false;
    bool mouse_visible = true;
    int style_mode = 0;                // SetWindowStyleMode
    bool resizable = false;
    bool topmost = false;
    bool show_pending = false;         // shown by the first placement after DxLib_Init
    int window_x = 0;                  // requested position and size; the real
    int window_y = 0;                  // window's when there is one
    int window_w = 0;
    int window_h = 0;
    std::string title;                 // UTF-8
};
Core& core();

// Rasterising is off in headless tests that only read the trace.
bool rasterising();
// Hands a lost display connection to the game's on_display_lost call.
void watch_display_connection();

// How a picture or text drawn now blends onto the current draw screen: the
// current blend mode and parameter as SDL blend mode and colour/alpha
// modulation, so that pictures, text and boxes blend the same way. `r, g, b`
// tint the texture (text colour); 255 leaves it unchanged. An opaque
// picture at full opacity replaces what is below it without blending.
Paint picture_paint(bool opaque = false, Uint8 r = 255, Uint8 g = 255, Uint8 b = 255);

// ---- The recorder (owned by core) ----------------------------------------------
// One line per traced call: frame, function name, then arguments, tab-separated.
//   Trace t("DrawGraph"); if (t) t.i(x).i(y).graph(h).flag(trans);
// The line is emitted when t goes out of scope.
class Trace {
public:
    explicit Trace(const char* function);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;
    explicit operator bool() const { return active_; }

    Trace& i(long long v);
    Trace& f(double v);                      // shortest form
    Trace& f(float v);                       // shortest form of the float itself
    Trace& flag(int v);                      // 0/1
    Trace& text(std::u16string_view s);      // UTF-8 with \t \n \\ escaped
    Trace& text8(std::string_view s);        // the same, from UTF-8
    Trace& graph(int handle);                // system/reel01.png#3, screen#N, back, -1
    Trace& screen(int screen);               // back or screen#N
    Trace& font(int handle);                 // font#N
    Trace& sound(int handle);                // the path it was loaded from, or -1
    Trace& color(KitColor c);                // R,G,B
    Trace& raw(std::string_view s);

private:
    bool active_;
    std::string line_;
};

// Labels used by the recorder; each module registers its own handles.
std::string graph_label(int handle);
std::string sound_label(int handle);          // owned by sound
std::string font_label(int handle);           // owned by text

// ---- Asynchronous loading (owned by core) ---------------------------------------
// Runs `job` on the kit's worker thread (FIFO). Jobs touch no game state and
// no renderer; they decode into memory the caller owns and then set a flag
// the main thread polls.
void worker_submit(std::function<void()> job);
// Waits until every submitted job has finished. Headless runs call it at
// each flip, so a load started in one frame is done by the next whatever
// the machine's speed, and runs stay reproducible.
void worker_drain();
// The sound module's answer for CheckHandleASyncLoad on a sound handle.
int sound_async_state(int handle);            // owned by sound

// ---- Module life cycle (called by core's DxLib_Init / DxLib_End) -----------------
bool text_init();     // fontconfig, SDL_ttf
void text_end();
bool sound_init();    // SDL_mixer (dummy audio when headless)
void sound_end();
void text_frame();    // once per ScreenFlip: lets text caches age

}  // namespace kit
