// Run control: the recorder's exact lines, the virtual clock, the seeded
// chance, screenshots, and starting the kit again within one process.
#include <fstream>
#include <set>
#include <sstream>

#include "kit_test_support.h"

namespace {

using kit_test::argb;
using kit_test::KitTest;

class RunControlTest : public KitTest {};

TEST_F(RunControlTest, TraceLinesHaveTheExactFormat) {
    kit::RunOptions options;
    options.rasterise = false;
    options.trace_in_memory = true;
    options.trace_path = path("trace.tsv");
    kit::configure(options);
    // The expected lines below hold only one SetMainWindowText entry, so this call, made before
    // start, checks that the second configure drops what was already recorded.
    SetMainWindowText(u"A\tB\\n\nä");
    start(options);  // configures again: the trace starts afresh
    SetMainWindowText(u"A\tB\\n\nä");
    std::string pic = write_png("pic.png", 3, 2, std::vector<uint32_t>(6, argb(1, 2, 3)));
    std::string strip = write_png("strip.png", 8, 2, std::vector<uint32_t>(16, argb(1, 2, 3)));
    int h = LoadGraph(u16(pic).c_str());
    int cells[4];
    LoadDivGraph(u16(strip).c_str(), 4, 4, 1, 2, 2, cells);
    // A file that cannot be loaded yields handle -1, and its trace line ends with that -1 in place
    // of a name.
    LoadGraph(u16(path("missing.png")).c_str());
    kit::begin_frame(0);
    ClearDrawScreen();
    int canvas = MakeScreen(20, 10, TRUE);
    SetDrawScreen(canvas);
    SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 128);
    DrawGraph(-4, 7, cells[3], FALSE);
    DrawExtendGraph(0, 0, 10, 5, canvas, TRUE);
    DrawRotaGraph2F(1.5f, 2.0f, 0.1f, 0.0f, 1.0, 0.25, h, TRUE, TRUE);
    DrawRotaGraph2(4, 5, 1, 2, 0.5, -1.0, h, TRUE, FALSE);
    DrawBox(1, 2, 3, 4, GetColor(255, 128, 0), TRUE);
    SetDrawScreen(DX_SCREEN_BACK);
    DeleteGraph(h);
    DrawGraph(0, 0, -1, TRUE);
    ScreenFlip();
    kit::begin_frame(1);
    PlayMovieToGraph(cells[0], DX_PLAYTYPE_BACK, FALSE);

    // Each line is the frame number (-1 before the first begin_frame), the call name, then its
    // arguments, joined by tabs. Tab, backslash and newline in text are escaped, and other
    // characters are kept as they are. Images appear as file#index, with divided cells counted
    // from 0. Made screens appear as screen#N and the back screen as back. The blend mode appears
    // as its number, colours as r,g,b, TRUE and FALSE as 1 and 0, and floats in shortest form
    // (2.0f gives 2).
    std::vector<std::string> want = {
        "-1\tSetMainWindowText\tA\\tB\\\\n\\nä",
        "-1\tLoadGraph\t" + pic + "\t" + pic + "#0",
        "-1\tLoadDivGraph\t" + strip + "\t4\t4\t1\t2\t2\t" + strip + "#0",
        "-1\tLoadGraph\t" + path("missing.png") + "\t-1",
        "0\tClearDrawScreen",
        "0\tMakeScreen\t20\t10\t1\tscreen#0",
        "0\tSetDrawScreen\tscreen#0",
        "0\tSetDrawBlendMode\t17\t128",
        "0\tDrawGraph\t-4\t7\t" + strip + "#3\t0",
        "0\tDrawExtendGraph\t0\t0\t10\t5\tscreen#0\t1",
        "0\tDrawRotaGraph2F\t1.5\t2\t0.1\t0\t1\t0.25\t" + pic + "#0\t1\t1",
        "0\tDrawRotaGraph2\t4\t5\t1\t2\t0.5\t-1\t" + pic + "#0\t1\t0",
        "0\tDrawBox\t1\t2\t3\t4\t255,128,0\t1",
        "0\tSetDrawScreen\tback",
        "0\tDeleteGraph\t" + pic + "#0",
        "0\tDrawGraph\t0\t0\t-1\t1",
        "0\tScreenFlip",
        "1\tPlayMovieToGraph\t" + strip + "#0\t1\t0",
    };
    EXPECT_EQ(kit::trace_lines(), want);

    // The file is read only after DxLib_End, the point at which the test expects it to hold every
    // line.
    DxLib_End();
    std::ifstream file(path("trace.tsv"));
    std::vector<std::string> from_file;
    for (std::string line; std::getline(file, line);) from_file.push_back(line);
    EXPECT_EQ(from_file, want) << "the trace file holds the same lines";
}

TEST_F(RunControlTest, VirtualClockCountsFlipsAndWaits) {
    start(not_drawing());
    EXPECT_EQ(GetNowCount(), 0);
    // The clock is the whole part of flips × 1000 / 60, not 16 added per flip. So 61 flips give
    // 1016.67, read as 1016, where 61 × 16 would give 976.
    const int after_flips[][2] = {{1, 16}, {2, 33}, {3, 50}, {59, 983}, {60, 1000}, {61, 1016}};
    int flips = 0;
    for (const auto& [n, ms] : after_flips) {
        while (flips < n) {
            ScreenFlip();
            ++flips;
        }
        EXPECT_EQ(GetNowCount(), ms) << n << " flips";
    }
    // 1016 from the flips plus the 100 ms wait gives the 1116 checked below.
    WaitTimer(100);
    EXPECT_EQ(GetNowCount(), 1116) << "a wait advances the clock without sleeping";
    EXPECT_EQ(WaitKey(), 0) << "returns at once when headless";

    // The start-up's frame measurement ends: 500 ms pass within 31 flips.
    int start = GetNowCount();
    int count = 0;
    while (GetNowCount() - start < 500) {
        ScreenFlip();
        ++count;
    }
    // Integer division lets only 30 or 31 flips pass, since 500/29 is 17 and 500/32 is 15.
    EXPECT_EQ(500 / count, 16);
}

TEST_F(RunControlTest, GetRandIsInclusiveAndFollowsTheSeed) {
    auto seeded = [](unsigned seed) {
        kit::RunOptions o = not_drawing();
        o.seeded = true;
        o.seed = seed;
        return o;
    };
    start(seeded(42));
    std::set<int> seen;
    // With 4000 draws over four values, every value is expected to appear, which shows that 3
    // itself can be returned.
    for (int i = 0; i < 4000; ++i) {
        int r = GetRand(3);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 3);
        seen.insert(r);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3})) << "both ends are reached";
    EXPECT_EQ(GetRand(0), 0);
    EXPECT_EQ(GetRand(-5), 0);

    // Calling configure alone, without start, is enough to reseed, so equal seeds must give equal
    // runs of 20 numbers.
    auto sequence = [&](unsigned seed) {
        kit::configure(seeded(seed));
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(GetRand(1000000));
        return v;
    };
    EXPECT_EQ(sequence(42), sequence(42));
    EXPECT_NE(sequence(42), sequence(43));
}

TEST_F(RunControlTest, ShotWritesTheFrameAsShown) {
    kit::RunOptions options;
    // The loop below runs frames 0 to 4, so the shot for frame 9 is never reached and its file
    // must not exist.
    options.shots = {{3, path("three.png")}, {9, path("never.png")}};
    start(options, 32, 16);
    for (int frame = 0; frame < 5; ++frame) {
        kit::begin_frame(frame);
        ClearDrawScreen();
        DrawBox(0, 0, 32, 16, GetColor(frame * 40, 100, 200), TRUE);
        ScreenFlip();
    }
    SDL_Surface* shot = IMG_Load(path("three.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 32);
    EXPECT_EQ(shot->h, 16);
    SDL_Surface* argb_shot = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    // At frame 3 the box's red is 3 × 40 = 120, so the top-left pixel shows that the shot holds
    // frame 3's picture.
    EXPECT_EQ(static_cast<uint32_t*>(argb_shot->pixels)[0], argb(120, 100, 200));
    SDL_FreeSurface(argb_shot);
    SDL_FreeSurface(shot);
    EXPECT_FALSE(std::filesystem::exists(path("never.png")));
}

TEST_F(RunControlTest, TheKitStartsAgainAfterItsEnd) {
    // The second round checks that everything started in the first round can be started again
    // after DxLib_End.
    for (int round = 0; round < 2; ++round) {
        start_drawing(40, 30);
        int w = 0;
        int h = 0;
        EXPECT_EQ(GetMaxTextureSize(&w, &h), 0);
        EXPECT_GE(w, 1000);
        EXPECT_GE(h, 1000);
        int canvas = MakeScreen(8, 8, TRUE);
        EXPECT_NE(canvas, -1);
        // A zero width is refused with -1.
        EXPECT_EQ(MakeScreen(0, 8, TRUE), -1);
        // A height one past the reported texture limit is also refused with -1.
        EXPECT_EQ(MakeScreen(8, w + 1, TRUE), -1);
        SetDrawScreen(canvas);
        ClearDrawScreen();
        SetDrawScreen(DX_SCREEN_BACK);
        DrawBox(0, 0, 40, 30, GetColor(10, 20, 30), TRUE);
        ScreenFlip();
        // The back screen keeps its content across the flip.
        EXPECT_TRUE(kit_test::near(pixel(5, 5), {10, 20, 30, 255}, 0));
        EXPECT_EQ(DxLib_End(), 0);
        EXPECT_EQ(DxLib_End(), 0) << "ending twice is harmless";
        // ProcessMessage still answers 0 after the kit has ended.
        EXPECT_EQ(ProcessMessage(), 0);
    }
}

}  // namespace
