// The window's two forms as the game switches between them: the borderless
// window at the display's own position and size takes the window system's
// full-screen state (a window manager places that over the whole display at
// once), and the framed window leaves it again.
#include "kit_test_support.h"

namespace {

using kit_test::KitTest;

class WindowFormTest : public KitTest {
protected:
    static Uint32 flags() { return SDL_GetWindowFlags(kit::core().window); }
    static bool full_screen() {
        return (flags() & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    static SDL_Rect placed() {
        SDL_Rect r{};
        SDL_GetWindowPosition(kit::core().window, &r.x, &r.y);
        SDL_GetWindowSize(kit::core().window, &r.w, &r.h);
        return r;
    }

    // The calls of the game's full-screen and framed forms, in its order.
    static void borderless(const SDL_Rect& r) {
        SetWindowStyleMode(4);
        SetWindowSizeChangeEnableFlag(FALSE, TRUE);
        SetWindowZOrder(3);
        SetWindowSize(r.w, r.h);
        SetWindowPosition(r.x, r.y);
    }
    static void framed(const SDL_Rect& r) {
        SetWindowStyleMode(7);
        SetWindowSizeChangeEnableFlag(TRUE, TRUE);
        SetWindowZOrder(0);
        SetWindowSize(r.w, r.h);
        SetWindowPosition(r.x, r.y);
    }
};

TEST_F(WindowFormTest, FullScreenCoversTheDisplayEveryTime) {
    start_drawing(64, 48);
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    const SDL_Rect window{display.w / 4, display.h / 4, display.w / 2, display.h / 2};
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        borderless(display);
        EXPECT_TRUE(full_screen());
        const SDL_Rect got = placed();
        EXPECT_EQ(got.x, display.x);
        EXPECT_EQ(got.y, display.y);
        EXPECT_EQ(got.w, display.w);
        EXPECT_EQ(got.h, display.h);
        int w = 0;
        int h = 0;
        GetWindowClientSize(&w, &h);
        EXPECT_EQ(w, display.w) << "the size the hook is told";
        EXPECT_EQ(h, display.h);

        framed(window);
        EXPECT_FALSE(full_screen());
        EXPECT_EQ(placed().w, window.w);
        EXPECT_EQ(placed().h, window.h);
    }
}

TEST_F(WindowFormTest, ABorderlessWindowSmallerThanTheDisplayStaysAWindow) {
    start_drawing(64, 48);
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    borderless({0, 0, display.w - 10, display.h});
    EXPECT_FALSE(full_screen());
    EXPECT_EQ(placed().w, display.w - 10);
}

}  // namespace
