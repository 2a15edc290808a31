// What a real X window shows after a flip, read back from the X server: at
// a whole-number scale every logical pixel is a sharp k x k block, whether
// the kit copies the frame into the window's pixels (drawn on the CPU, by
// SDL's software renderer or a software rasteriser's GL) or stretches it
// through the renderer; at other scales the renderer stretches. Nothing is
// drawn while the window is hidden or covered. The test runs its own Xvfb
// and skips where there is none.
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kit_test_support.h"

// The window system's headers come last: their macros (None, Bool) would
// otherwise rename parts of the test framework.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int logical_w = 320;
constexpr int logical_h = 180;

// An X server of the test's own on a free display: Xvfb names its display
// on a pipe once it takes connections.
class XServer {
public:
    ~XServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

    // The display name (":N"), or "" when no Xvfb could be started.
    std::string start() {
        int fds[2];
        if (pipe(fds) != 0) return "";
        pid_ = fork();
        if (pid_ == 0) {
            // The server goes with the test, however the test ends, and
            // keeps its messages to itself.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char ch = 0;
        while (pid_ > 0 && poll(&p, 1, 10000) > 0 && read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
        close(fds[0]);
        return number.empty() ? "" : ":" + number;
    }

private:
    pid_t pid_ = -1;
};

struct Form {
    const char* name;
    int window_w;
    int window_h;
    bool copy_allowed;
    int scale;            // 0: not a whole-number scale
    bool copied;          // the kit copies the frame into the window's pixels
    kit::RunOptions::DrawPath path = kit::RunOptions::DrawPath::automatic;
};

void PrintTo(const Form& f, std::ostream* os) { *os << f.name; }

class WindowCopyTest : public ::testing::TestWithParam<Form> {
protected:
    void TearDown() override {
        DxLib_End();
        kit::configure(kit::RunOptions{});
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (x_) XCloseDisplay(x_);
    }

    // A logical screen of 320 x 180 in a shown window of w x h.
    void start(int w, int h, bool copy_allowed,
               kit::RunOptions::DrawPath path = kit::RunOptions::DrawPath::automatic) {
        display_ = server_.start();
        if (display_.empty()) GTEST_SKIP() << "no Xvfb to show a real window";
        setenv("DISPLAY", display_.c_str(), 1);
        // Over a headless run's choice, which stays for the whole process.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        kit::RunOptions o;
        o.paced = false;
        o.present_by_copy = copy_allowed;
        o.draw_path = path;
        kit::configure(o);
        SetGraphMode(logical_w, logical_h, 32, 60);
        ChangeWindowMode(TRUE);
        SetWindowSize(w, h);
        ASSERT_EQ(DxLib_Init(), 0);
        ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
        SetWindowPosition(0, 0);
        x_ = XOpenDisplay(display_.c_str());
        ASSERT_NE(x_, nullptr);
    }

    // Columns of changing colour over the top half, so each pixel differs
    // from its neighbours, and four even boxes below; `shift` changes them all.
    static void draw_pattern(int shift) {
        for (int x = 0; x < logical_w; ++x)
            DrawBox(x, 0, x + 1, logical_h / 2, GetColor((x * 3 + shift) % 256, (x * 7) % 256, 255 - x % 256), TRUE);
        for (int i = 0; i < 4; ++i)
            DrawBox(i * 80, logical_h / 2, i * 80 + 80, logical_h, GetColor(60 * i, 200 - shift, 40 + 50 * i), TRUE);
    }

    static std::vector<uint32_t> back_screen() {
        kit::Core& c = kit::core();
        std::vector<uint32_t> px(static_cast<size_t>(logical_w) * logical_h);
        SDL_SetRenderTarget(c.renderer, c.back);
        EXPECT_EQ(SDL_RenderReadPixels(c.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), logical_w * 4), 0);
        kit::target_draw_screen();
        return px;
    }

    // The window's pixels as the X server has them, RGB only.
    std::vector<uint32_t> window_pixels(int w, int h) {
        SDL_SysWMinfo wm;
        SDL_VERSION(&wm.version);
        if (!SDL_GetWindowWMInfo(kit::core().window, &wm) || wm.subsystem != SDL_SYSWM_X11) {
            ADD_FAILURE() << "not an X window";
            return {};
        }
        XSync(wm.info.x11.display, False);
        std::vector<uint32_t> px;
        XImage* image = XGetImage(x_, wm.info.x11.window, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h),
                                  AllPlanes, ZPixmap);
        EXPECT_NE(image, nullptr);
        if (!image) return px;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px.push_back(static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF);
        XDestroyImage(image);
        return px;
    }

    // Every window pixel is its logical pixel's k x k block.
    void expect_blocks(int w, int h, int k) {
        const std::vector<uint32_t> back = back_screen();
        const std::vector<uint32_t> shown = window_pixels(w, h);
        ASSERT_EQ(shown.size(), static_cast<size_t>(w) * h);
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (shown[static_cast<size_t>(y) * w + x] != (back[static_cast<size_t>(y / k) * logical_w + x / k] & 0xFFFFFF))
                    ++wrong;
        EXPECT_EQ(wrong, 0) << "window pixels that are not their logical pixel's block";
    }

    XServer server_;
    std::string display_;
    Display* x_ = nullptr;
};

TEST_P(WindowCopyTest, TheWindowShowsTheLatestFrame) {
    const Form f = GetParam();
    start(f.window_w, f.window_h, f.copy_allowed, f.path);
    if (IsSkipped() || HasFatalFailure()) return;
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(kit::core().window, &w, &h);
    ASSERT_EQ(w, f.window_w);
    ASSERT_EQ(h, f.window_h);

    // Two frames, so a window still showing the first would be caught.
    draw_pattern(0);
    ScreenFlip();
    ClearDrawScreen();
    draw_pattern(90);
    ScreenFlip();
    EXPECT_EQ(kit::pacing_stats().copied, f.copied ? 2 : 0);
    if (f.path != kit::RunOptions::DrawPath::automatic) {
        EXPECT_EQ(kit::drawing_in_software(), f.path == kit::RunOptions::DrawPath::software);
    }

    if (f.scale > 0) {
        expect_blocks(w, h, f.scale);
        return;
    }
    // Filtered: the middle of each even box keeps its colour exactly.
    const std::vector<uint32_t> back = back_screen();
    const std::vector<uint32_t> shown = window_pixels(w, h);
    ASSERT_EQ(shown.size(), static_cast<size_t>(w) * h);
    for (int i = 0; i < 4; ++i) {
        const int lx = i * 80 + 40;
        const int ly = logical_h * 3 / 4;
        EXPECT_EQ(shown[static_cast<size_t>(ly * h / logical_h) * w + lx * w / logical_w],
                  back[static_cast<size_t>(ly) * logical_w + lx] & 0xFFFFFF)
            << i;
    }
}

// The window the learner resizes is copied at its new scale from the next frame.
TEST_F(WindowCopyTest, AResizedWindowIsCopiedAtItsNewScale) {
    start(640, 360, true);
    if (IsSkipped() || HasFatalFailure()) return;
    draw_pattern(0);
    ScreenFlip();
    SetWindowSize(960, 540);
    ProcessMessage();
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(kit::core().window, &w, &h);
    ASSERT_EQ(w, 960);
    draw_pattern(90);
    ScreenFlip();
    EXPECT_EQ(kit::pacing_stats().copied, 2);
    expect_blocks(w, h, 3);
}

// Waits (handling the window's events) until the window is seen or not.
bool wait_until_seen(bool seen) {
    for (int i = 0; i < 200; ++i) {
        ProcessMessage();
        if (kit::window_seen() == seen) return true;
        SDL_Delay(10);
    }
    return false;
}

// Hidden or covered by another window, frames are not drawn; shown again,
// the next frame is drawn and shows what is on the screen by then.
TEST_F(WindowCopyTest, NothingIsDrawnWhileTheWindowCannotBeSeen) {
    start(640, 360, true);
    if (IsSkipped() || HasFatalFailure()) return;
    SDL_Window* window = kit::core().window;
    draw_pattern(0);
    ScreenFlip();
    ASSERT_TRUE(wait_until_seen(true));

    SDL_HideWindow(window);
    ASSERT_TRUE(wait_until_seen(false)) << "hidden";
    for (int i = 0; i < 3; ++i) {
        ClearDrawScreen();
        draw_pattern(i * 20);
        ScreenFlip();
    }
    EXPECT_EQ(kit::pacing_stats().drawn, 1);
    EXPECT_EQ(kit::pacing_stats().unseen, 3);
    SDL_ShowWindow(window);
    ASSERT_TRUE(wait_until_seen(true)) << "shown again";
    ClearDrawScreen();
    draw_pattern(90);
    ScreenFlip();
    EXPECT_EQ(kit::pacing_stats().drawn, 2);
    expect_blocks(640, 360, 2);

    // A window of another program over the whole screen.
    const ::Window cover = XCreateSimpleWindow(x_, DefaultRootWindow(x_), 0, 0, 1280, 720, 0, 0, 0);
    XMapRaised(x_, cover);
    XSync(x_, False);
    ASSERT_TRUE(wait_until_seen(false)) << "covered";
    draw_pattern(40);
    ScreenFlip();
    EXPECT_EQ(kit::pacing_stats().drawn, 2);
    XUnmapWindow(x_, cover);
    XSync(x_, False);
    ASSERT_TRUE(wait_until_seen(true)) << "uncovered";
    ClearDrawScreen();
    draw_pattern(60);
    ScreenFlip();
    EXPECT_EQ(kit::pacing_stats().drawn, 3);
    expect_blocks(640, 360, 2);
    XDestroyWindow(x_, cover);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, WindowCopyTest,
    ::testing::Values(Form{"OneToOne", 320, 180, true, 1, true}, Form{"Double", 640, 360, true, 2, true},
                      Form{"Triple", 960, 540, true, 3, true},
                      Form{"DoubleThroughTheRenderer", 640, 360, false, 2, false},
                      Form{"NotWholeThroughTheRenderer", 500, 300, true, 0, false},
                      Form{"DoubleDrawnBySoftware", 640, 360, true, 2, true, kit::RunOptions::DrawPath::software},
                      Form{"DoubleDrawnByGl", 640, 360, true, 2, true, kit::RunOptions::DrawPath::gl}),
    [](const ::testing::TestParamInfo<Form>& info) { return std::string(info.param.name); });

}  // namespace
