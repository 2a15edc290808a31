// Display metrics and the byte-order-mark test.
#include <gtest/gtest.h>

#include "kit/kit_run.h"
#include "platform/platform.h"

namespace {

class System : public ::testing::Test {
protected:
    // Going back to default RunOptions keeps one test's screen size from reaching the next.
    void TearDown() override { kit::configure(kit::RunOptions{}); }
    // Configures the kit with the given screen size and headless flag, with rasterise turned off.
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
    // A headless run with a 0×0 screen falls back to a 1920×1080 desktop.
    run_as(0, 0, true);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    // A metric index the test does not set up, here 7, gives 0.
    EXPECT_EQ(GetSystemMetrics(7), 0);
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
    // result starts as the flags asked for. Afterwards it holds just the signature flag when the
    // mark was found, and 0 otherwise. With size 1, only 0xFF lies in range, so no mark is seen.
    for (const Case& c : cases) {
        int result = c.asked;
        EXPECT_EQ(IsTextUnicode(c.bytes, c.size, &result), c.expected) << c.bytes;
        EXPECT_EQ(result, c.expected ? IS_TEXT_UNICODE_SIGNATURE : 0);
    }
}

}  // namespace
