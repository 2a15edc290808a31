// The end of a frame: the game's logic runs 60 frames per second of real
// time. A frame that ends early waits for its time; when drawing falls a
// whole frame behind, the next frames only keep their draws (at most
// max_skipped in a row, so the picture still moves) until the game has
// caught up. Headless runs keep no real time: they show nothing, and their
// pacing clock moves only by the waits and the slow-frame option, so a
// slowed run skips exactly as a slow machine would, repeatably.
#include <cmath>
#include <string_view>

#include "kit/kit_core.h"
#include "kit/stage_fit.h"
#include "kit/window_copy.h"

namespace kit {

namespace {

constexpr double frame_us = 1e6 / 60;
constexpr int max_skipped = 4;
// The schedule never falls further behind than this: after a long load or
// a dragged window the game catches up no more than this, and a machine
// too slow for 60 frames even when skipping slows the game down.
constexpr double max_behind_us = 15 * frame_us;

struct Pacer {
    bool started = false;
    double origin_us = 0;        // when frame 0 of the current schedule began
    long long frames = 0;        // frames ended since origin
    double virtual_us = 0;       // the headless pacing clock
    double start_us = 0;         // the pacing clock at the first frame's end
    int skipped_in_row = 0;
    bool skip_next = false;
    PacingStats stats;
};
Pacer pacer;

bool headless() { return run_options().headless; }

// Headless frames are always "seen": they are shot and traced.
bool seen() { return headless() || window_seen(); }

double now_us() {
    if (headless()) return pacer.virtual_us;
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1e6 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void wait_us(double us) {
    if (us <= 0) return;
    if (headless())
        pacer.virtual_us += us;
    else
        SDL_Delay(static_cast<Uint32>(us / 1000));
}

// The back screen stretched over the whole window (so nothing needs
// clearing first): at a whole-number scale every logical pixel becomes a
// sharp square block, as crisp as the picture was drawn and cheaper than
// filtering; at any other scale filtering keeps the pixels evenly wide.
// A software rasteriser's blocks are copied straight into the window.
void present() {
    Core& c = core();
    if (run_options().present_by_copy && present_by_copy(c.window, c.renderer, c.back)) {
        ++pacer.stats.copied;
        target_draw_screen();
        return;
    }
    if (c.software) {
        present_through_window_surface();
        target_draw_screen();
        return;
    }
    SDL_SetRenderTarget(c.renderer, nullptr);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(c.renderer, &w, &h);
    // A window of another shape than the stage shows it between black bands.
    const SDL_Rect to = stage_rect(w, h, c.logical_w, c.logical_h);
    const bool banded = to.w != w || to.h != h;
    if (banded) {
        SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 255);
        SDL_RenderClear(c.renderer);
    }
    w = to.w;
    h = to.h;
    const bool whole_scale = w % c.logical_w == 0 && h % c.logical_h == 0 && w / c.logical_w == h / c.logical_h;
    SDL_SetTextureScaleMode(c.back, whole_scale ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(c.back, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(c.back, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.back, 255);
    SDL_RenderCopy(c.renderer, c.back, nullptr, banded ? &to : nullptr);
    SDL_RenderPresent(c.renderer);
    target_draw_screen();
}

// A headless frame is never presented, and presenting is where GL hands a
// frame to the rasteriser. Without it a software rasteriser goes on
// binning every frame's draws into memory it keeps (over a GB in the idle
// hub), drawing little of it; here each frame's drawing is carried out.
void finish_unshown_frame(SDL_Renderer* renderer) {
    SDL_RenderFlush(renderer);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return;
    using Flush = void (*)();
    if (auto gl_flush = reinterpret_cast<Flush>(SDL_GL_GetProcAddress("glFlush"))) gl_flush();
}

// Decides the next frame from how far this one ended behind its time.
void pace() {
    if (!run_options().paced) return;
    double now = now_us();
    if (!pacer.started) {
        pacer.started = true;
        pacer.start_us = now;
        pacer.origin_us = now;
        pacer.frames = 0;
    }
    ++pacer.frames;
    double behind = now - (pacer.origin_us + static_cast<double>(pacer.frames) * frame_us);
    if (behind < 0) {
        wait_us(-behind);
    } else if (behind > max_behind_us) {
        pacer.origin_us += behind - max_behind_us;
        behind = max_behind_us;
    }
    pacer.skip_next = behind >= frame_us && pacer.skipped_in_row < max_skipped;
}

}  // namespace

void frame_end() {
    Core& c = core();
    const RunOptions& o = run_options();
    const bool skipped = pacer.skip_next;
    // A frame nobody can see only keeps its draws, like a skipped one; the
    // first frame seen again draws what is on the screen by then.
    const bool unseen = !skipped && !seen();
    if (skipped) {
        ++pacer.stats.skipped;
        ++pacer.skipped_in_row;
        if (pacer.skipped_in_row > pacer.stats.longest_skip_run) pacer.stats.longest_skip_run = pacer.skipped_in_row;
    } else {
        ++(unseen ? pacer.stats.unseen : pacer.stats.drawn);
        pacer.skipped_in_row = 0;
    }
    const bool drawn = !skipped && !unseen;
    if (c.renderer && c.back) {
        const bool shot = shot_wanted(current_frame());
        if (shot || (drawn && !o.draw_on_demand)) list_flush();
        if (shot) take_shots(current_frame());
        if (drawn && !o.headless) present();
        if (drawn && o.headless && !o.draw_on_demand) finish_unshown_frame(c.renderer);
    }
    if (drawn && o.slow_frame_ms > 0) wait_us(o.slow_frame_ms * 1000.0);
    pace();
    list_set_recording(c.renderer && (pacer.skip_next || o.draw_on_demand || !seen()));
    pacer.stats.clock_ms = (now_us() - pacer.start_us) / 1000;
}

void pacing_reset() {
    list_discard();
    list_set_recording(false);
    pacer = Pacer{};
}

PacingStats pacing_stats() { return pacer.stats; }

}  // namespace kit
