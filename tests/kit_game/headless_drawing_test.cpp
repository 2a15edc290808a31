// The whole game under the kit's frame skipping, in a run folder with the
// generated art: a headless run that draws only the frames it shoots, one
// that draws none and one that draws all write the same trace and the same
// shots; a machine slowed on purpose plays the same game in the same time;
// GL and SDL's software renderer draw the same pictures; drawing every
// frame keeps no memory per frame.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/scene_state.h"
#include "kit/kit.h"
#include "kit/kit_run.h"
#include "media/player.h"
#include "memory_use.h"
#include "shell/game_reset.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/game_test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int frames = 420;
// Title, the hand-over to the hub, the hub, a game's first question.
constexpr int shot_frames[] = {100, 160, 300, 410};
// Leave the title with Enter, then start a game with 1.
constexpr const char* input = "150 down RETURN\n152 up RETURN\n330 down 1\n332 up 1\n";

struct Outcome {
    std::vector<std::string> trace;
    std::vector<std::vector<uint32_t>> shots;
    double hub_clock_ms = -1;   // the pacing clock when the hub first ran
    kit::PacingStats pacing;
};

class HeadlessDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path art = fs::path(REELWISE_RUN_DIR) / "system";
        fs::create_directories(folder_.path() / "system");
        for (const fs::directory_entry& e : fs::directory_iterator(art)) {
            const std::string ext = e.path().extension().string();
            if (e.is_directory() || (ext != ".txt" && ext != ".dat"))
                fs::create_symlink(e.path(), folder_.path() / "system" / e.path().filename());
        }
        folder_.write("system/sys.txt", sys_txt());
        folder_.write("questions/set01.txt", sample_questions);
        folder_.write("input.txt", input);
    }

    // One run of the game with these drawing options; shots read back when taken.
    Outcome play(bool rasterise, bool on_demand, int slow_frame_ms = 0,
                 kit::RunOptions::DrawPath path = kit::RunOptions::DrawPath::automatic) {
        DxLib_End();
        kit::RunOptions o = headless_options();
        o.rasterise = rasterise;
        o.draw_on_demand = on_demand;
        o.slow_frame_ms = slow_frame_ms;
        o.draw_path = path;
        o.input_path = (folder_.path() / "input.txt").string();
        for (int f : shot_frames)
            if (rasterise) o.shots.emplace_back(f, shot_path(f));
        kit::configure(o);
        shell::reset_game();
        media::create_player();
        Outcome out;
        EXPECT_EQ(shell::start_up(), 0);
        EXPECT_TRUE(shell::enter_main_loop());
        for (int i = 0; i < frames; ++i) {
            EXPECT_TRUE(shell::main_loop_frame()) << "frame " << i;
            if (out.hub_clock_ms < 0 && core::scene_state.scene == scene_code::hub)
                out.hub_clock_ms = kit::pacing_stats().clock_ms;
        }
        out.trace = kit::trace_lines();
        out.pacing = kit::pacing_stats();
        DxLib_End();
        for (int f : shot_frames)
            if (rasterise) out.shots.push_back(read_png(shot_path(f)));
        return out;
    }

    std::string shot_path(int frame) const { return (folder_.path() / ("shot" + std::to_string(frame) + ".png")).string(); }

    static std::vector<uint32_t> read_png(const std::string& path) {
        std::vector<uint32_t> px;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        EXPECT_NE(loaded, nullptr) << path;
        if (!loaded) return px;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        for (int y = 0; y < s->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            px.insert(px.end(), row, row + s->w);
        }
        SDL_FreeSurface(s);
        return px;
    }

    static void expect_same_shots(const Outcome& a, const Outcome& b) {
        ASSERT_EQ(a.shots.size(), b.shots.size());
        for (size_t k = 0; k < a.shots.size(); ++k) {
            EXPECT_EQ(a.shots[k].size(), 960u * 540u) << "shot of frame " << shot_frames[k];
            EXPECT_TRUE(a.shots[k] == b.shots[k]) << "shot of frame " << shot_frames[k] << " differs";
        }
    }

    RunFolder folder_;
};

TEST_F(HeadlessDrawingTest, DrawingOnlyTheShotFramesChangesNeitherTraceNorShots) {
    const Outcome all = play(true, false);
    const Outcome shots_only = play(true, true);
    const Outcome none = play(false, false);
    ASSERT_FALSE(all.trace.empty());
    EXPECT_TRUE(all.trace == shots_only.trace) << "drawing only the shot frames changed the trace";
    EXPECT_TRUE(all.trace == none.trace) << "drawing nothing changed the trace";
    EXPECT_GT(all.hub_clock_ms, 0) << "the run reached the hub";
    expect_same_shots(all, shots_only);
}

TEST_F(HeadlessDrawingTest, ASlowMachineSkipsFramesButPlaysTheSameGameInTheSameTime) {
    const Outcome normal = play(true, false);
    const Outcome slow = play(true, false, 45);
    EXPECT_EQ(normal.pacing.skipped, 0);
    EXPECT_GT(slow.pacing.skipped, slow.pacing.drawn) << "drawing 45 ms a frame, most frames are skipped";
    EXPECT_LE(slow.pacing.longest_skip_run, 4);
    EXPECT_TRUE(normal.trace == slow.trace) << "the game's logic ran differently";
    // The title is shown for the same time, give or take the one slow frame.
    EXPECT_NEAR(slow.hub_clock_ms, normal.hub_clock_ms, 45 + 1000.0 / 60);
    expect_same_shots(normal, slow);
}

// SDL's software renderer and GL draw every screen alike: the same calls,
// and pictures that differ only within rounding, the hub's puppet (turned
// and moved by fractions of a pixel) included.
TEST_F(HeadlessDrawingTest, BothDrawingPathsShowTheSamePictures) {
    using Path = kit::RunOptions::DrawPath;
    constexpr double least_db = 40;   // peak signal to noise of each shot
    const Outcome gl = play(true, false, 0, Path::gl);
    const Outcome software = play(true, false, 0, Path::software);
    EXPECT_TRUE(gl.trace == software.trace) << "the drawing path changed the game";
    ASSERT_EQ(gl.shots.size(), software.shots.size());
    for (size_t k = 0; k < gl.shots.size(); ++k) {
        EXPECT_EQ(software.shots[k].size(), 960u * 540u) << "shot of frame " << shot_frames[k];
        EXPECT_GE(kit::screen_psnr(gl.shots[k], software.shots[k]), least_db) << "shot of frame " << shot_frames[k];
    }
}

// A headless frame is never presented; unless its drawing is carried out
// at its end, the software rasteriser keeps binning every frame (about half
// a MB a frame in the idle hub, over a GB after a few thousand frames).
TEST_F(HeadlessDrawingTest, DrawingEveryFrameKeepsNoMemoryPerFrame) {
    constexpr int hub_from = 300;        // the hub has been shown for a while
    constexpr int idle_frames = 400;
    DxLib_End();
    kit::RunOptions o = headless_options();
    o.rasterise = true;
    o.draw_on_demand = false;
    o.draw_path = kit::RunOptions::DrawPath::gl;
    o.input_path = (folder_.path() / "enter.txt").string();
    folder_.write("enter.txt", "150 down RETURN\n152 up RETURN\n");
    kit::configure(o);
    shell::reset_game();
    media::create_player();
    ASSERT_EQ(shell::start_up(), 0);
    ASSERT_TRUE(shell::enter_main_loop());
    for (int i = 0; i < hub_from; ++i) ASSERT_TRUE(shell::main_loop_frame()) << "frame " << i;
    ASSERT_EQ(core::scene_state.scene, scene_code::hub);
    const size_t before = soak::live_heap_bytes();
    for (int i = 0; i < idle_frames; ++i) ASSERT_TRUE(shell::main_loop_frame()) << "frame " << hub_from + i;
    const size_t after = soak::live_heap_bytes();
    const kit::PacingStats pacing = kit::pacing_stats();
    DxLib_End();
    EXPECT_EQ(pacing.drawn, hub_from + idle_frames) << "every frame was drawn";
    // The hub's text cache and the sound of its music move by far less than this.
    constexpr size_t slack = 16u << 20;
    EXPECT_LT(after, before + slack) << "the live heap grew by " << (after - before) / 1024 << " KB in "
                                     << idle_frames << " drawn frames of the idle hub";
}

}  // namespace
