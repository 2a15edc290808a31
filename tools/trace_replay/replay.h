// Replays the drawing of a game trace (--trace) with nothing but SDL2 calls
// made straight from the trace lines: the same pictures, canvases, text and
// draws in the same order, no game logic and no kit but its way of showing a
// frame. Its CPU time per frame is the floor the game's own frame is
// compared with.
#pragma once

#include <climits>
#include <string>

namespace trace_replay {

struct Options {
    int window_w = 960;          // the window's client size
    int window_h = 540;
    bool full_screen = false;    // a desktop-sized full-screen window instead
    // false: the draws the kit makes (nearest sampling for 1:1 draws, no
    // blending for opaque pictures and boxes, nearest stretch at whole scales,
    // copied into the window's pixels with a software rasteriser); true: what
    // a plain program does (bilinear everywhere, every draw blended, a
    // cleared window and a bilinear stretch through the renderer).
    bool plain = false;
    std::string font_file;       // "" : fontconfig's default sans face
    int from_frame = 0;          // the frames measured, inclusive
    int to_frame = INT_MAX;
};

struct Result {
    int frames = 0;              // frames replayed and presented within the range
    double cpu_s = 0;            // process CPU time (every thread) over them
    double wall_s = 0;
    std::string error;           // "" on success
};

// Relative paths in the trace are taken from the current folder (the game's
// run folder).
Result replay(const std::string& trace_path, const Options& options);

}  // namespace trace_replay
