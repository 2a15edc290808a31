// Starting and ending the kit: the window (created hidden, announced to the
// hook with WM_CREATE), the renderer, the back screen, and the text and sound
// modules. DxLib_End returns everything to the state before DxLib_Init, so a
// process may start the kit again (tests do).
#include <SDL_image.h>

#include <filesystem>
#include <string_view>

#include "kit/game_controller.h"
#include "kit/kit_core.h"
#include "kit/outside_file.h"
#include "kit/window_copy.h"

namespace kit {

namespace {

constexpr const char* icon_path = "system/icon.png";
constexpr Uint32 video_systems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

struct Lifecycle {
    bool video_started = false;
    bool icon_wanted = false;   // SetWindowIconID
};
Lifecycle life;

Core core_state;

SDL_Renderer* gl_renderer(SDL_Window* window) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    // Headless frames run as fast as they can.
    if (!run_options().headless) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
}

// The software renderer draws only into the back screen and canvases; the
// frame reaches the window by the copy, or else through the window's own
// surface (surface_present.cpp). So it is made over a one-pixel surface of
// its own rather than the window's, which SDL would make as large as the
// window and keep although nothing is ever drawn into it.
SDL_Renderer* software_renderer() {
    // The window's surface, when it is needed, must never become a GL
    // texture, which would load GL after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Core& c = core();
    c.render_surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    return c.render_surface ? SDL_CreateSoftwareRenderer(c.render_surface) : nullptr;
}

// Without a device node of a graphics card, GL could only rasterise in
// software: the kit then does not even load it to ask.
bool graphics_card_present() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("render")) return true;
    return false;
}

// SDL's software renderer drawing into the back screen, shown by the copy,
// costs a third of GL served by a software rasteriser for the same
// pictures; on a graphics card GL stays.
SDL_Renderer* make_renderer(SDL_Window* window) {
    using Path = RunOptions::DrawPath;
    const RunOptions& o = run_options();
    Path path = o.draw_path;
    if (path == Path::automatic && o.headless) path = Path::gl;
    if (path == Path::automatic && !graphics_card_present()) path = Path::software;
    if (path == Path::software) {
        if (SDL_Renderer* renderer = software_renderer()) return renderer;
        path = Path::gl;
    }
    SDL_Renderer* renderer = gl_renderer(window);
    if (renderer && path == Path::automatic && drawn_on_cpu(renderer)) {
        SDL_DestroyRenderer(renderer);
        if (SDL_Renderer* software = software_renderer()) return software;
        return gl_renderer(window);
    }
    return renderer;
}

bool create_window() {
    Core& c = core();
    int w = c.window_w > 0 ? c.window_w : c.logical_w;
    int h = c.window_h > 0 ? c.window_h : c.logical_h;
    bool placed = c.window_x != 0 || c.window_y != 0;
    c.window = SDL_CreateWindow(c.title.c_str(), placed ? c.window_x : SDL_WINDOWPOS_CENTERED,
                                placed ? c.window_y : SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_HIDDEN);
    if (!c.window) return false;
    apply_window_form();
    if (life.icon_wanted) {
        if (SDL_Surface* icon = IMG_Load_RW(open_outside_rw(icon_path), 1)) {
            SDL_SetWindowIcon(c.window, icon);
            SDL_FreeSurface(icon);
        }
    }
    c.renderer = make_renderer(c.window);
    if (!c.renderer) return false;
    SDL_RendererInfo info;
    c.software = SDL_GetRendererInfo(c.renderer, &info) == 0 && std::string_view(info.name) == "software";
    blend_probe();
    if (!run_options().headless) visibility_start(c.window);
    return screens_create();
}

bool start_video() {
    const RunOptions& o = run_options();
    if (o.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // Premultiplied blending needs opengl; the environment may still choose another.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(video_systems) != 0) return false;
    life.video_started = true;
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) watch_display_connection();
    return create_window();
}

}  // namespace

Core& core() { return core_state; }

bool drawing_in_software() { return core().software; }

}  // namespace kit

int SetWindowIconID(int) {
    kit::life.icon_wanted = true;
    return 0;
}

int DxLib_Init() {
    kit::Core& c = kit::core();
    if (c.initialised) return 0;
    // Decoders are set up here, on the main thread, before the worker uses them.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    kit::media::media_init();
    if (kit::rasterising() && !kit::start_video()) {
        DxLib_End();
        return -1;
    }
    c.initialised = true;
    c.closed = false;
    kit::list_set_recording(c.renderer && kit::run_options().draw_on_demand);
    kit::input_reset();
    if (!kit::text_init()) {
        DxLib_End();
        return -1;
    }
    // Without an audio device the game runs silent rather than not at all.
    kit::sound_init();
    kit::game_controllers_start();
    kit::send_window_message(WM_CREATE, 0, 0);
    kit::send_size_message();
    c.show_pending = true;
    return 0;
}

int DxLib_End() {
    kit::Core& c = kit::core();
    // Kept draws die with the renderer, unseen.
    kit::pacing_reset();
    // Opens still waiting for a player give up first, so the worker stops at once.
    kit::media::media_end();
    kit::worker_stop();
    // Ending a kit that never started keeps the settings made for its start.
    if (!c.initialised && !kit::life.video_started) return 0;
    if (c.initialised) {
        kit::game_controllers_end();
        kit::sound_end();
        kit::text_end();
    }
    kit::graphs_reset();
    kit::release_window_copy();
    kit::visibility_end();
    kit::screens_destroy();
    kit::release_surface_present();
    if (c.renderer) SDL_DestroyRenderer(c.renderer);
    if (c.render_surface) SDL_FreeSurface(c.render_surface);
    if (c.window) SDL_DestroyWindow(c.window);
    if (kit::life.video_started) SDL_QuitSubSystem(kit::video_systems);
    kit::life = kit::Lifecycle{};
    kit::input_reset();
    kit::recorder_flush();
    c = kit::Core{};
    return 0;
}
