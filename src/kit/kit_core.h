// Shared between the core files of the kit only (window, frame, pictures,
// input, time, run control). The text and sound modules use kit_internal.h.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "kit/kit_internal.h"
#include "kit/kit_run.h"
#include "kit/media_stream.h"

namespace kit {

// ---- Pictures and canvases (graph.cpp) -----------------------------------------

// A picture file decoded on the worker thread. The worker owns nothing else:
// the main thread polls `state` and takes `surface`.
struct DecodeJob {
    std::string path;
    std::string bytes;                 // a picture in memory, decoded instead of the file
    bool premultiply = false;
    std::atomic<int> state{1};         // 1 decoding, 0 decoded, -1 failed
    SDL_Surface* surface = nullptr;
    bool opaque = false;
    DecodeJob() = default;
    DecodeJob(const DecodeJob&) = delete;
    DecodeJob& operator=(const DecodeJob&) = delete;
    ~DecodeJob();
};

// A video file playing into its sheet's texture (movie.cpp).
struct Movie {
    media::StreamRef stream;
    bool set_up = false;               // opened, and the sheet's size and texture made
    unsigned uploaded = 0;             // the stream's frame serial now in the texture
};

// One texture and the cells cut from it: a picture file, a canvas or a movie.
struct Sheet {
    SDL_Texture* texture = nullptr;    // null while loading and when not rasterising
    int w = 0;
    int h = 0;
    bool canvas = false;
    bool failed = false;
    bool opaque = false;               // every pixel fully opaque (known at load)
    std::shared_ptr<DecodeJob> job;    // while the file is still decoding
    int need_w = 0;                    // the cells must fit once decoded
    int need_h = 0;
    std::unique_ptr<Movie> movie;      // a video file's player
    Sheet() = default;
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet();
};

struct Graph {
    std::shared_ptr<Sheet> sheet;      // null once deleted
    SDL_Rect cell{};
    std::string label;                 // system/reel01.png#3, screen#0
};

Graph* find_graph(int handle);         // null for -1, unknown and deleted handles
int graph_state(const Graph& g);       // 1 loading, 0 ready, -1 failed
SDL_Rect cell_rect(const Graph& g);    // the cell within its sheet
int add_graph(std::shared_ptr<Sheet> sheet, SDL_Rect cell, std::string label);
std::string next_canvas_label();       // screen#0, screen#1, ... in creation order
void upload_finished_pictures();       // main thread: turns decoded surfaces into textures
void graphs_reset();                   // releases every picture and canvas

// ---- Movies (movie.cpp) --------------------------------------------------------
// A sheet playing the video file at `path`, or null when it cannot be opened
// (loading at once; loading in the background it fails later instead).
std::shared_ptr<Sheet> open_movie_sheet(const std::string& path);
bool finish_movie_open(Sheet& sheet);  // false while opening; sets `failed` on failure
void movies_frame();                   // main thread: new frames into the movies' textures

// ---- Decoding and the worker (decode.cpp, async_load.cpp) ----------------------
SDL_Surface* decode_picture(const std::string& path, bool premultiply);  // null on failure
// False for a picture whose header claims more than 8192 pixels a side or
// 64 MB decoded (remembered for the run); true when it is within bounds or
// its header cannot be sized (the decoder then judges it).
bool picture_within_bounds(const std::string& path);
// The same bound for a picture read into memory (a package's picture).
bool picture_bytes_within_bounds(const std::string& bytes);
SDL_Surface* decode_picture_bytes(const std::string& bytes, bool premultiply);
bool surface_opaque(const SDL_Surface* surface);  // every pixel's alpha is full (ARGB8888)
bool is_movie_path(std::string_view path);
SDL_Texture* texture_from_surface(SDL_Surface* surface);  // null when not rasterising
void worker_stop();                    // drops queued jobs, waits for the running one

// ---- Screens and blending (frame.cpp, blend.cpp) -------------------------------
bool screens_create();                 // the back screen of logical size
void screens_destroy();
void target_draw_screen();             // points the renderer at the current draw screen
// Shows the back screen in the window (present.cpp); true when it went
// there by the whole-scale copy of window_copy.h.
bool present();
SDL_Texture* draw_screen_texture();    // the current draw screen's texture
void blend_probe();                    // finds out whether premultiplied blending works
Paint box_paint(KitColor color);       // blend mode and colour for DrawBox
int max_texture_side();

// ---- Draws the software renderer would misplace (cpu_copy.cpp) -------------------
// A turned, mirrored or sub-pixel draw, which SDL's software renderer would
// round to whole pixels and turn its own way, or a blended scaled one.
bool needs_cpu_copy(const SDL_Rect& src, const SDL_FRect& dst, double degrees, SDL_RendererFlip flip,
                    const Paint& paint);
// Draws it onto the renderer's target as GL would; false when it cannot (the
// source is a canvas, or an unblended draw is not opaque) and SDL should.
bool cpu_copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double degrees, SDL_FPoint pivot,
              SDL_RendererFlip flip, const Paint& paint);
void cpu_copy_release();               // before the renderer goes

// ---- Showing a software frame without the copy (surface_present.cpp) -------------
void present_through_window_surface();
void release_surface_present();        // before the window goes

// ---- Window and messages (window.cpp, events.cpp) ------------------------------
intptr_t send_window_message(unsigned message, uintptr_t wparam, intptr_t lparam);
void send_size_message();
void apply_window_form();              // pushes the requested form onto the real window
void show_window();
void pump_events();                    // ProcessMessage's work without the result
// Whether the window can be seen (visibility.cpp): not while it is
// minimised, hidden or fully covered. Always true without a window.
void visibility_start(SDL_Window* window);
void visibility_end();
bool window_seen();

// ---- Input (input.cpp, dik_map.cpp) --------------------------------------------
void input_key(int dik, bool down);
void input_mouse_button(bool down);
void input_mouse_logical(int x, int y);
void input_mouse_window(int x, int y);  // window pixels, through the stretch
unsigned input_key_presses();           // count of key presses so far (WaitKey)
void input_reset();
// At a frame's beginning, around that frame's scripted input: releases held
// back for the frame that has just ended happen first; afterwards every
// press made so far counts as seen.
void input_release_held();
void input_mark_seen();
// Touch contacts: ids 1..max_contacts. Returns the id, 0 when all are taken.
constexpr int max_contacts = 10;
int contact_for_finger(long long finger, bool create);
// Places the contact at a point of the window's client area, kept in
// logical pixels through the same fit as the drawing.
void contact_move(int id, int window_x, int window_y);
// Each hands the contact to the touch receiver (on_touch); contact_up ends
// the contact, held back like any release until a frame has seen it down.
void contact_down(int id);
void contact_update(int id);
void contact_up(int id);

int dik_from_scancode(SDL_Scancode sc);    // 0 when unmapped
int dik_from_name(std::string_view name);  // -1 when unknown

// ---- Time, chance, run control -------------------------------------------------
void clock_reset();
void clock_flip();
void rand_reset(const RunOptions& options);
void recorder_open(const RunOptions& options);
void recorder_flush();
void script_reset();
bool script_load_file(const std::string& path);
void script_apply(int frame);
bool shot_wanted(int frame);
void take_shots(int frame);
// ScreenFlip's drawing and timing: shows (or, behind time, skips) the frame,
// takes its shots and waits for the next frame's time.
void frame_end();
void pacing_reset();

}  // namespace kit
