// Drawn on the CPU (SDL's software renderer, or GL served by a software
// rasteriser), stretching the back screen over a large window costs nearly
// as much as drawing the frame: every window pixel is shaded, and the
// finished window is then copied out to the X server anyway.
// At a whole-number scale the copy does it for less: the back screen is read
// once, each pixel is widened into a k x k block with plain stores, and the
// picture goes to the X server through shared memory. A GL window is then
// never swapped. On a GPU, where the stretch is free and a read-back would
// stall it, and on other window systems, GL presents as before.
#include "kit/window_copy.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>
#include <string_view>
#include <vector>

namespace kit {

namespace {

struct WindowCopy {
    SDL_Window* window = nullptr;     // the window probed; null before the first present
    bool usable = false;
    Display* display = nullptr;
    ::Window xwindow = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    XImage* image = nullptr;          // window-sized, in shared memory
    XShmSegmentInfo shm{};
    std::vector<Uint32> source;       // the back screen as read back
};
WindowCopy copy;

}  // namespace

bool drawn_on_cpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    const std::string_view driver(info.name);
    if (driver == "software") return true;
    if (driver != "opengl") return false;
    constexpr unsigned gl_renderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // The renderer's context is the current one once its queue has run.
    SDL_RenderFlush(renderer);
    const unsigned char* name = get_string ? get_string(gl_renderer) : nullptr;
    if (!name) return false;
    const std::string_view n(reinterpret_cast<const char*>(name));
    return n.find("llvmpipe") != n.npos || n.find("softpipe") != n.npos || n.find("swrast") != n.npos;
}

namespace {

void probe(SDL_Window* window, SDL_Renderer* renderer) {
    release_window_copy();
    copy.window = window;
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return;
    copy.display = wm.info.x11.display;
    copy.xwindow = wm.info.x11.window;
    XWindowAttributes attributes;
    if (!XShmQueryExtension(copy.display) || !XGetWindowAttributes(copy.display, copy.xwindow, &attributes))
        return;
    if (!drawn_on_cpu(renderer)) return;
    copy.visual = attributes.visual;
    copy.depth = attributes.depth;
    copy.gc = XCreateGC(copy.display, copy.xwindow, 0, nullptr);
    copy.usable = copy.gc != nullptr;
}

void free_image() {
    if (!copy.image) return;
    XShmDetach(copy.display, &copy.shm);
    XSync(copy.display, False);
    shmdt(copy.shm.shmaddr);
    copy.image->data = nullptr;
    XDestroyImage(copy.image);
    copy.image = nullptr;
}

// A server that cannot share memory (a remote display) refuses the attach;
// the refusal is caught here instead of ending the program.
bool attach_failed = false;
int on_attach_error(Display*, XErrorEvent*) {
    attach_failed = true;
    return 0;
}

// The window's pixels must be ARGB words in this machine's byte order.
bool matches_argb(const XImage& image) {
    const int native = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
    return image.bits_per_pixel == 32 && image.byte_order == native && image.red_mask == 0xFF0000 &&
           image.green_mask == 0xFF00 && image.blue_mask == 0xFF;
}

bool make_image(int w, int h) {
    free_image();
    XImage* image = XShmCreateImage(copy.display, copy.visual, static_cast<unsigned>(copy.depth), ZPixmap,
                                    nullptr, &copy.shm, static_cast<unsigned>(w), static_cast<unsigned>(h));
    if (!image) return false;
    if (!matches_argb(*image)) {
        XDestroyImage(image);
        return false;
    }
    copy.shm.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(h),
                            IPC_CREAT | 0600);
    void* memory = copy.shm.shmid >= 0 ? shmat(copy.shm.shmid, nullptr, 0) : reinterpret_cast<void*>(-1);
    if (memory == reinterpret_cast<void*>(-1)) {
        if (copy.shm.shmid >= 0) shmctl(copy.shm.shmid, IPC_RMID, nullptr);
        XDestroyImage(image);
        return false;
    }
    copy.shm.shmaddr = image->data = static_cast<char*>(memory);
    copy.shm.readOnly = False;
    attach_failed = false;
    XSync(copy.display, False);
    auto previous = XSetErrorHandler(on_attach_error);
    const bool sent = XShmAttach(copy.display, &copy.shm) != 0;
    XSync(copy.display, False);
    XSetErrorHandler(previous);
    const bool attached = sent && !attach_failed;
    // Marked for removal now: the segment goes when both sides let go, even on a crash.
    shmctl(copy.shm.shmid, IPC_RMID, nullptr);
    if (!attached) {
        shmdt(memory);
        image->data = nullptr;
        XDestroyImage(image);
        return false;
    }
    copy.image = image;
    return true;
}

// Widens every pixel of the w x h `source` into a k x k block of `out`.
void widen(const Uint32* source, int w, int h, int k, char* out, int out_pitch) {
    const size_t row_bytes = static_cast<size_t>(w) * static_cast<size_t>(k) * 4;
    for (int y = 0; y < h; ++y) {
        const Uint32* s = source + static_cast<size_t>(y) * static_cast<size_t>(w);
        char* first = out + static_cast<size_t>(y) * static_cast<size_t>(k) * static_cast<size_t>(out_pitch);
        auto* d = reinterpret_cast<Uint32*>(first);
        if (k == 2) {
            for (int x = 0; x < w; ++x) d[2 * x] = d[2 * x + 1] = s[x] | 0xFF000000u;
        } else {
            for (int x = 0; x < w; ++x)
                for (int i = 0; i < k; ++i) d[x * k + i] = s[x] | 0xFF000000u;
        }
        for (int i = 1; i < k; ++i)
            std::memcpy(first + static_cast<size_t>(i) * static_cast<size_t>(out_pitch), first, row_bytes);
    }
}

}  // namespace

bool present_by_copy(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* back) {
    if (window != copy.window) probe(window, renderer);
    if (!copy.usable) return false;
    int w = 0;
    int h = 0;
    int bw = 0;
    int bh = 0;
    // The window's own size in pixels: the renderer's output size would be
    // the size of whatever target it draws into.
    SDL_GetWindowSizeInPixels(window, &w, &h);
    if (SDL_QueryTexture(back, nullptr, nullptr, &bw, &bh) != 0) return false;
    if (bw <= 0 || bh <= 0 || w % bw != 0 || h % bh != 0 || w / bw != h / bh || w / bw < 1) return false;
    const int k = w / bw;
    if (!copy.image || copy.image->width != w || copy.image->height != h) {
        if (!make_image(w, h)) {
            copy.usable = false;
            return false;
        }
    }
    SDL_SetRenderTarget(renderer, back);
    copy.source.resize(static_cast<size_t>(bw) * static_cast<size_t>(bh));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, copy.source.data(), bw * 4) != 0)
        return false;
    widen(copy.source.data(), bw, bh, k, copy.image->data, copy.image->bytes_per_line);
    XShmPutImage(copy.display, copy.xwindow, copy.gc, copy.image, 0, 0, 0, 0, static_cast<unsigned>(w),
                 static_cast<unsigned>(h), False);
    // The server has read the picture once this returns, so the next frame may write it.
    XSync(copy.display, False);
    return true;
}

void release_window_copy() {
    if (copy.display) {
        free_image();
        if (copy.gc) XFreeGC(copy.display, copy.gc);
    }
    copy = WindowCopy{};
}

}  // namespace kit
