// The frame and its screens: the back screen (a render-target texture of the
// logical size, so its content survives the flip), canvases and clearing.
// Showing the back screen in the window is present.cpp's; the pacer
// (pacing.cpp) decides which frames are shown and counts how.
#include "kit/kit_core.h"

namespace kit {

namespace {

// Reported for renderers without a limit (and when nothing is rasterised).
constexpr int unlimited_texture_side = 16384;

// Creates a 32-bit ARGB render-target texture on the core renderer; it returns null on failure,
// and each caller checks for that.
SDL_Texture* make_target(int w, int h) {
    return SDL_CreateTexture(core().renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w,
                             h);
}

}  // namespace

// Gives the texture that drawing goes to. If the draw screen names a handle that no longer finds a
// graph, it falls back to the back screen.
SDL_Texture* draw_screen_texture() {
    Core& c = core();
    if (c.draw_screen == DX_SCREEN_BACK) return c.back;
    Graph* g = find_graph(c.draw_screen);
    return g ? g->sheet->texture : c.back;
}

// Reports the smaller of the renderer's two limits, so 8192 wide by 16384 high gives 8192. A
// reported limit of 0 counts as unlimited.
int max_texture_side() {
    Core& c = core();
    SDL_RendererInfo info;
    if (!c.renderer || SDL_GetRendererInfo(c.renderer, &info) != 0) return unlimited_texture_side;
    int side = info.max_texture_width < info.max_texture_height ? info.max_texture_width
                                                                : info.max_texture_height;
    return side > 0 ? side : unlimited_texture_side;
}

// Needs the renderer to exist already. It leaves the new back screen bound as the render target,
// cleared to opaque black, so the first frame draws onto a known screen.
bool screens_create() {
    Core& c = core();
    c.back = make_target(c.logical_w, c.logical_h);
    if (!c.back) return false;
    SDL_SetRenderTarget(c.renderer, c.back);
    SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 255);
    SDL_RenderClear(c.renderer);
    return true;
}

// Unbinds the render target before destroying the back screen, so the renderer never keeps a
// destroyed texture as its target.
void screens_destroy() {
    Core& c = core();
    cpu_copy_release();
    if (c.renderer) SDL_SetRenderTarget(c.renderer, nullptr);
    if (c.back) SDL_DestroyTexture(c.back);
    c.back = nullptr;
}

// Rebinds the current draw screen after any step that pointed the renderer somewhere else, such as
// clearing a new canvas.
void target_draw_screen() {
    Core& c = core();
    if (c.renderer) SDL_SetRenderTarget(c.renderer, draw_screen_texture());
}

}  // namespace kit

int ClearDrawScreen() {
    kit::Trace t("ClearDrawScreen");
    kit::Core& c = kit::core();
    // The back screen is opaque black; a canvas becomes fully transparent.
    Uint8 alpha = c.draw_screen == DX_SCREEN_BACK ? 255 : 0;
    kit::list_clear(SDL_Color{0, 0, 0, alpha});
    return 0;
}

// In a headless run the worker is drained first, so the upload that follows can see its finished
// decodes. Pictures are uploaded before the frame ends.
int ScreenFlip() {
    kit::Trace t("ScreenFlip");
    if (kit::run_options().headless) kit::worker_drain();
    kit::upload_finished_pictures();
    kit::frame_end();
    kit::clock_flip();
    kit::text_frame();
    kit::recorder_flush();
    return 0;
}

// Falls back to 60 when headless, when there is no window, when the query fails, or when the
// display reports 0.
int GetRefreshRate() {
    constexpr int assumed_hz = 60;
    kit::Core& c = kit::core();
    SDL_DisplayMode mode;
    if (kit::run_options().headless || !c.window ||
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(c.window), &mode) != 0 || mode.refresh_rate <= 0)
        return assumed_hz;
    return mode.refresh_rate;
}

// Accepts only the back screen or a live canvas. A plain picture or an unknown handle gives -1 and
// leaves the draw screen as it was.
int SetDrawScreen(int screen) {
    kit::Trace t("SetDrawScreen");
    if (t) t.screen(screen);
    kit::Core& c = kit::core();
    kit::Graph* g = kit::find_graph(screen);
    if (screen != DX_SCREEN_BACK && !(g && g->sheet->canvas)) return -1;
    c.draw_screen = screen;
    kit::target_draw_screen();
    return 0;
}

int MakeScreen(int width, int height, int use_alpha) {
    kit::Core& c = kit::core();
    int handle = -1;
    int limit = kit::max_texture_side();
    // Each side must be between 1 and the texture limit. With a limit of 16384, a width of 16385
    // gives -1.
    if (c.initialised && width > 0 && height > 0 && width <= limit && height <= limit) {
        auto sheet = std::make_shared<kit::Sheet>();
        sheet->w = width;
        sheet->h = height;
        sheet->canvas = true;
        if (c.renderer) {
            sheet->texture = kit::make_target(width, height);
            if (sheet->texture) {
                // A new canvas starts transparent.
                SDL_SetRenderTarget(c.renderer, sheet->texture);
                SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 0);
                SDL_RenderClear(c.renderer);
                // Clearing the new canvas moved the render target, so the draw screen is bound
                // again.
                kit::target_draw_screen();
            }
        }
        // Without a renderer, the canvas is registered with no texture. With a renderer, a failed
        // texture gives -1 and uses up no label.
        if (!c.renderer || sheet->texture)
            handle = kit::add_graph(std::move(sheet), SDL_Rect{}, kit::next_canvas_label());
    }
    // The trace comes last so that it records the resulting handle.
    kit::Trace t("MakeScreen");
    if (t) t.i(width).i(height).flag(use_alpha).graph(handle);
    return handle;
}

// The mode is stored as given, with no check of its range.
int SetDrawMode(int mode) {
    kit::core().draw_mode = mode;
    return 0;
}
