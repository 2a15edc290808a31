// The main window's form: title, style (framed, borderless), resizing,
// z-order, size and position. Before DxLib_Init the calls only remember the
// request; afterwards they change the window at once and, like the window
// system the game was written for, report a new size to the hook straight away.
//
// A borderless window asked for at the display's own position and size is
// the game's full screen, and the kit gives it the window system's
// full-screen state. A window manager then puts it over the whole display
// at once; moved there by hand, it would be placed against the frame the
// manager had not yet taken away (a title bar's height too high) and kept
// clear of panels.
#include "kit/kit_core.h"
#include "kit/text16.h"

namespace kit {

namespace {

constexpr int style_borderless = 4;
constexpr int zorder_topmost = 3;

bool covers_display(const Core& c) {
    if (c.style_mode != style_borderless) return false;
    const int display = SDL_GetWindowDisplayIndex(c.window);
    SDL_Rect bounds;
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return false;
    return c.window_x == bounds.x && c.window_y == bounds.y && c.window_w == bounds.w &&
           c.window_h == bounds.h;
}

void set_full_screen(const Core& c, bool full) {
    const Uint32 flags = SDL_GetWindowFlags(c.window);
    if (((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP) == full) return;
    SDL_SetWindowFullscreen(c.window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Changes the real window outside the full-screen state: it is left before
// the change and entered after it, as the requested form now says.
template <typename Change>
void reshape(const Core& c, Change change) {
    const bool full = covers_display(c);
    if (!full) set_full_screen(c, false);
    change();
    if (full) set_full_screen(c, true);
}

}  // namespace

void apply_window_form() {
    Core& c = core();
    if (!c.window) return;
    reshape(c, [&c] {
        SDL_SetWindowBordered(c.window, c.style_mode == style_borderless ? SDL_FALSE : SDL_TRUE);
        SDL_SetWindowResizable(c.window, c.resizable ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowAlwaysOnTop(c.window, c.topmost ? SDL_TRUE : SDL_FALSE);
    });
}

void show_window() {
    Core& c = core();
    if (c.window) SDL_ShowWindow(c.window);
}

}  // namespace kit


int SetMainWindowText(const char16_t* text) {
    kit::Trace t("SetMainWindowText");
    std::u16string_view view = text ? text : u"";
    if (t) t.text(view);
    kit::Core& c = kit::core();
    c.title = kit::to_utf8(view);
    if (c.window) SDL_SetWindowTitle(c.window, c.title.c_str());
    return 0;
}

int ChangeWindowMode(int windowed) {
    kit::core().windowed = windowed != 0;
    return 0;
}

int SetHookWinProc(WindowHookProc proc) {
    kit::core().hook = proc;
    return 0;
}

int SetGraphMode(int width, int height, int, int) {
    kit::Core& c = kit::core();
    if (width <= 0 || height <= 0 || c.initialised) return -1;
    c.logical_w = width;
    c.logical_h = height;
    return 0;
}

int SetAlwaysRunFlag(int flag) {
    kit::core().always_run = flag != 0;
    return 0;
}

int SetMouseDispFlag(int flag) {
    kit::Core& c = kit::core();
    c.mouse_visible = flag != 0;
    if (c.window) SDL_ShowCursor(c.mouse_visible ? SDL_ENABLE : SDL_DISABLE);
    return 0;
}

int SetWindowStyleMode(int mode) {
    kit::Core& c = kit::core();
    c.style_mode = mode;
    kit::apply_window_form();
    return 0;
}

int SetWindowSizeChangeEnableFlag(int enable, int) {
    // The drawing is always stretched over the client area.
    kit::Core& c = kit::core();
    c.resizable = enable != 0;
    kit::apply_window_form();
    return 0;
}

int SetWindowZOrder(int order) {
    kit::Core& c = kit::core();
    c.topmost = order == kit::zorder_topmost;
    kit::apply_window_form();
    return 0;
}

int SetWindowSize(int width, int height) {
    kit::Core& c = kit::core();
    if (width <= 0 || height <= 0) return -1;
    c.window_w = width;
    c.window_h = height;
    if (!c.initialised) return 0;
    if (c.window) {
        kit::reshape(c, [&c, width, height] {
            if (SDL_GetWindowFlags(c.window) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(c.window);
            SDL_SetWindowSize(c.window, width, height);
        });
    }
    kit::send_size_message();
    return 0;
}

int SetWindowPosition(int x, int y) {
    kit::Core& c = kit::core();
    c.window_x = x;
    c.window_y = y;
    if (c.window) {
        kit::reshape(c, [&c, x, y] { SDL_SetWindowPosition(c.window, x, y); });
        // The window is created hidden; it appears once the program has
        // placed it in its first form, never at a provisional size.
        if (c.show_pending) {
            c.show_pending = false;
            kit::show_window();
        }
    }
    return 0;
}

int GetWindowPosition(int* x, int* y) {
    kit::Core& c = kit::core();
    int wx = c.window_x;
    int wy = c.window_y;
    if (c.window) SDL_GetWindowPosition(c.window, &wx, &wy);
    if (x) *x = wx;
    if (y) *y = wy;
    return 0;
}

void* GetMainWindowHandle() { return kit::core().window; }

int GetWindowClientSize(int* width, int* height) {
    kit::Core& c = kit::core();
    int w = c.window_w > 0 ? c.window_w : c.logical_w;
    int h = c.window_h > 0 ? c.window_h : c.logical_h;
    if (c.window) SDL_GetWindowSize(c.window, &w, &h);
    if (width) *width = w;
    if (height) *height = h;
    return 0;
}

int GetMaxTextureSize(int* width, int* height) {
    int side = kit::max_texture_side();
    if (width) *width = side;
    if (height) *height = side;
    return 0;
}
