// Run control: the options a run starts with, the main loop's frame number,
// and the desktop size before the kit starts.
#include <cstdio>

#include "kit/kit_core.h"

namespace kit {

namespace {

struct RunState {
    RunOptions options;
    int frame = -1;
};
RunState run;

}  // namespace

void configure(const RunOptions& options) {
    run.options = options;
    run.frame = -1;
    catch_stop_signals();
    recorder_open(options);
    clock_reset();
    pacing_reset();
    rand_reset(options);
    script_reset();
    if (!options.input_path.empty() && !script_load_file(options.input_path))
        std::fprintf(stderr, "cannot use the input script %s\n", options.input_path.c_str());
}

const RunOptions& run_options() { return run.options; }

bool rasterising() { return run.options.rasterise; }

void begin_frame(int frame) {
    run.frame = frame;
    input_release_held();
    script_apply(frame);
    input_mark_seen();
}

int current_frame() { return run.frame; }

bool desktop_size(int* w, int* h) {
    // A headless run must never open a connection to a real display.
    if (run.options.headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_DisplayMode mode;
    bool ok = SDL_GetDesktopDisplayMode(0, &mode) == 0;
    if (ok) {
        *w = mode.w;
        *h = mode.h;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

}  // namespace kit
