// Display metrics, the version report, the byte-order-mark test and touch
// decoding.
#include <gtest/gtest.h>

#include <vector>

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "platform/platform.h"

namespace {

class System : public ::testing::Test {
protected:
    void TearDown() override {
        SetHookWinProc(nullptr);
        kit::configure(kit::RunOptions{});
    }
    static void run_as(int screen_w, int screen_h, bool headless) {
        kit::RunOptions options;
        options.headless = headless;
        options.rasterise = false;
        options.screen_w = screen_w;
        options.screen_h = screen_h;
        kit::configure(options);
    }
};

TEST_F(System, DisplaySizeComesFromTheScreenOptionOrTheHeadlessDesktop) {
    run_as(1440, 900, true);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1440);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 900);
    run_as(1024, 768, false);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    run_as(0, 0, true);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    EXPECT_EQ(GetSystemMetrics(7), 0);
}

TEST_F(System, VersionIsNewEnoughForTouch) {
    OSVERSIONINFOW info;
    ASSERT_NE(GetVersionExW(&info), 0);
    EXPECT_GE(info.dwMajorVersion + info.dwMinorVersion * 0.1, 6.2);
    EXPECT_EQ(info.dwOSVersionInfoSize, 276u);
    EXPECT_EQ(GetVersionExW(nullptr), 0);
}

TEST_F(System, SignatureTestLooksAtTheFirstTwoBytesOnly) {
    struct Case {
        const char* bytes;
        int size;
        int asked;
        int expected;
    };
    const Case cases[] = {
        {"\xFF\xFEQ\0", 4, IS_TEXT_UNICODE_SIGNATURE, 1},
        {"\xFE\xFFQ\0", 4, IS_TEXT_UNICODE_SIGNATURE, 0},  // big-endian mark
        {"\xEF\xBB\xBFQ", 4, IS_TEXT_UNICODE_SIGNATURE, 0},
        {"Q\0u\0", 4, IS_TEXT_UNICODE_SIGNATURE, 0},        // looks like UTF-16, has no mark
        {"\xFF\xFE", 1, IS_TEXT_UNICODE_SIGNATURE, 0},
        {"\xFF\xFE", 2, 0, 0},                               // the test was not asked for
    };
    for (const Case& c : cases) {
        int result = c.asked;
        EXPECT_EQ(IsTextUnicode(c.bytes, c.size, &result), c.expected) << c.bytes;
        EXPECT_EQ(result, c.expected ? IS_TEXT_UNICODE_SIGNATURE : 0);
    }
}

struct Decoded {
    unsigned message;
    int id;
    int x;
    int y;
    bool operator==(const Decoded&) const = default;
};
std::vector<Decoded> decoded;

// The game's hook in miniature: each pointer message through the decoder.
intptr_t decode_pointer(void*, unsigned message, uintptr_t wParam, intptr_t, int*) {
    const bool lift = message == WM_POINTERUP;
    if (message != WM_POINTERDOWN && message != WM_POINTERUPDATE && !lift) return 0;
    Decoded d{message, 0, 0, 0};
    tcpint(lift ? 0 : 1, message == WM_POINTERUPDATE ? 1 : 0, wParam, &d.id, &d.x, &d.y);
    decoded.push_back(d);
    return 0;
}

TEST_F(System, TouchDecoderGivesTheContactAndItsScreenPosition) {
    run_as(0, 0, true);
    decoded.clear();
    SetHookWinProc(decode_pointer);
    ASSERT_TRUE(kit::load_input_script("0 touch down 2 100 200\n"
                                       "1 touch move 2 110 210\n"
                                       "1 touch down 3 5 6\n"
                                       "2 touch up 2 120 220\n"));
    for (int frame = 0; frame <= 2; ++frame) kit::begin_frame(frame);
    EXPECT_EQ(decoded, (std::vector<Decoded>{{WM_POINTERDOWN, 2, 100, 200},
                                             {WM_POINTERUPDATE, 2, 110, 210},
                                             {WM_POINTERDOWN, 3, 5, 6},
                                             {WM_POINTERUP, 2, 120, 220}}));
    // Contact 3 leaves while nobody decodes; its late lift still reports
    // the last place it was seen.
    SetHookWinProc(nullptr);
    ASSERT_TRUE(kit::load_input_script("3 touch up 3 7 8\n"));
    kit::begin_frame(3);
    int id = -1;
    int x = -1;
    int y = -1;
    tcpint(0, 0, 3, &id, &x, &y);
    EXPECT_EQ((Decoded{0, id, x, y}), (Decoded{0, 3, 5, 6}));
    // A move of an unknown contact, or no contact at all, reports nothing.
    tcpint(1, 1, 2, &id, &x, &y);
    EXPECT_EQ(id, 0);
    tcpint(1, 0, 0, &id, &x, &y);
    EXPECT_EQ(id, 0);
}

}  // namespace
