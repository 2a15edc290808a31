// The game's CPU per frame against the floor of its own drawing: each case
// runs the game in a real window on one screen (title, hub, a question, the
// busiest win with its pay-out) in the framed window or at full screen,
// every frame drawn, with its trace written; then tools/trace_replay
// replays the same frames of that trace with bare SDL2 calls in a window of
// the same size. Run under a display with a window manager:
//   SDL_VIDEODRIVER=x11 bench_frame_cost
// Counters: game_cpu_ms and replay_cpu_ms (mean process CPU time per frame,
// every thread), ratio (game over replay; the goal is at most 1.2),
// plain_cpu_ms (the replay as a plain program draws: bilinear everywhere,
// every draw blended, a bilinear stretch) and paced_cpu_ms (the game's CPU
// per frame of logic when it keeps 60 frames a second of real time,
// skipping frames it cannot draw in time) with drawn_share (frames drawn
// over frames run), stretched_cpu_ms (every frame drawn, the back screen
// always stretched over the window by the renderer) and copied_share (the
// drawn frames the kit copied into the window's pixels instead).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "busiest_moment.h"
#include "core/codes.h"
#include "core/scene_state.h"
#include "core/window_form.h"
#include "shell/shell_state.h"
#include "kit/kit.h"
#include "kit/kit_run.h"
#include "replay.h"
#include "shell/game_reset.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "slot/reels.h"

namespace {

enum class Screen { title, hub, question, win };

constexpr int measured_frames = 180;

double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool frames(int n, Screen screen) {
    for (int i = 0; i < n; ++i) {
        if (screen == Screen::win) bench::busiest_moment();
        if (!shell::main_loop_frame()) return false;
    }
    return true;
}

// From the start of the game to the screen, in the form asked for.
bool reach(Screen screen, bool full) {
    core::window_form.window_mode = full ? window_mode::enter_full : window_mode::leave_full;
    if (!frames(150, Screen::title)) return false;
    if (screen == Screen::title) return core::scene_state.scene == scene_code::title;
    core::scene_state.scene = screen == Screen::win ? bench::result_scene : scene_code::hub;
    slot::enter_scene(core::scene_state.scene);
    if (!frames(90, screen)) return false;
    if (screen == Screen::question) {
        const int f = shell::state.frame_count;
        kit::load_input_script(std::to_string(f) + " down 1\n" + std::to_string(f + 2) + " up 1\n");
        if (!frames(120, screen)) return false;
        return core::scene_state.scene == scene_code::first_question;
    }
    return true;
}

struct GameRun {
    bool ok = false;
    double cpu_ms = 0;
    int first = 0;
    int last = 0;
    int client_w = 0;
    int client_h = 0;
    kit::PacingStats pacing;
};

GameRun run_game(Screen screen, bool full, bool paced, const std::string& trace, bool copy = true) {
    GameRun r;
    kit::RunOptions o;
    o.paced = paced;
    o.present_by_copy = copy;
    o.seeded = true;
    o.seed = 7;
    o.trace_path = trace;
    kit::configure(o);
    shell::reset_game();
    if (shell::start_up() != 0 || !shell::enter_main_loop() || !reach(screen, full)) {
        DxLib_End();
        return r;
    }
    const kit::PacingStats before = kit::pacing_stats();
    r.first = shell::state.frame_count;
    const double cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
    r.ok = frames(measured_frames, screen);
    r.cpu_ms = (seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) * 1000 / measured_frames;
    r.last = shell::state.frame_count - 1;
    r.pacing = kit::pacing_stats();
    r.pacing.drawn -= before.drawn;
    r.pacing.skipped -= before.skipped;
    r.pacing.copied -= before.copied;
    GetWindowClientSize(&r.client_w, &r.client_h);
    DxLib_End();
    return r;
}

void BM_FrameCost(benchmark::State& state, Screen screen, bool full) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(REELWISE_RUN_DIR);
    const std::string trace =
        (std::filesystem::temp_directory_path() / ("frame_cost_" + std::to_string(getpid()) + ".tsv")).string();
    for (auto _ : state) {
        const GameRun game = run_game(screen, full, false, trace);
        if (!game.ok) {
            state.SkipWithError("the game did not reach the screen (no display, or no run folder)");
            break;
        }
        trace_replay::Options ro;
        ro.full_screen = full;
        ro.window_w = game.client_w;
        ro.window_h = game.client_h;
        ro.from_frame = game.first;
        ro.to_frame = game.last;
        const trace_replay::Result replay = trace_replay::replay(trace, ro);
        ro.plain = true;
        const trace_replay::Result plain = trace_replay::replay(trace, ro);
        const GameRun paced = run_game(screen, full, true, "");
        const GameRun stretched = run_game(screen, full, false, "", false);
        if (!replay.error.empty() || replay.frames == 0 || !paced.ok || !stretched.ok) {
            state.SkipWithError(("the replay failed: " + replay.error).c_str());
            break;
        }
        const double replay_ms = replay.cpu_s * 1000 / replay.frames;
        state.counters["game_cpu_ms"] = game.cpu_ms;
        state.counters["replay_cpu_ms"] = replay_ms;
        state.counters["ratio"] = game.cpu_ms / replay_ms;
        state.counters["plain_cpu_ms"] = plain.frames ? plain.cpu_s * 1000 / plain.frames : 0;
        state.counters["paced_cpu_ms"] = paced.cpu_ms;
        state.counters["stretched_cpu_ms"] = stretched.cpu_ms;
        state.counters["copied_share"] =
            static_cast<double>(game.pacing.copied) / static_cast<double>(game.pacing.drawn);
        state.counters["drawn_share"] =
            static_cast<double>(paced.pacing.drawn) / static_cast<double>(paced.pacing.drawn + paced.pacing.skipped);
    }
    std::filesystem::remove(trace);
    std::filesystem::current_path(previous);
}

BENCHMARK_CAPTURE(BM_FrameCost, title_window, Screen::title, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FrameCost, title_full, Screen::title, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FrameCost, hub_window, Screen::hub, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FrameCost, hub_full, Screen::hub, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FrameCost, question_window, Screen::question, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FrameCost, question_full, Screen::question, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FrameCost, win_window, Screen::win, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FrameCost, win_full, Screen::win, true)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
