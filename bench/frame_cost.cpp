// What the game costs in a real window, per screen and drawing path. Run
// under a display with a window manager:
//   SDL_VIDEODRIVER=x11 bench_frame_cost --benchmark_repetitions=3
//
// BM_FrameCost: each case runs the game on one screen (title, hub, a
// question, the busiest win with its pay-out) in the framed window or at
// full screen, every frame drawn, once drawn with GL and once with SDL's
// software renderer; tools/trace_replay replays the GL run's trace with
// bare SDL2 calls in a window of the same size. Counters (mean process CPU
// time per shown frame, every thread; FRAME_COST_PATHS_ONLY=1 leaves out
// the replays and the stretched run):
//   gl_cpu_ms, software_cpu_ms and software_over_gl; psnr_db, the last
//   frame of both paths compared (the goal is at least 40);
//   replay_cpu_ms and ratio (GL run over its replay); plain_cpu_ms (the
//   replay as a plain program draws: bilinear everywhere, every draw
//   blended, a bilinear stretch); stretched_cpu_ms (GL, the back screen
//   always stretched over the window by the renderer); copied_share (the
//   software run's frames copied into the window's pixels);
//   paced_cpu_ms and drawn_share (the path the kit chooses by itself,
//   keeping 60 frames a second of real time and skipping what it cannot
//   draw in time), busy_drawn_share (the same while another process keeps
//   a core busy) and software_chosen (1 when that path is the software one).
// BM_Unseen: the hub, paced, with the window shown, minimised and hidden:
//   cpu_share (process CPU over real time), unseen_share (frames not drawn)
//   and frames_to_show (after showing the window again, the frames until
//   one is drawn).
// BM_StartAndEnd: the program itself, from its own run folder with the
//   shipped questions or a full bank (25 files of 1001 pairs), and a long
//   scripted run: first_frame_s (fork to the first frame shown, at most a
//   frame late), end_s (the last frame and the shutdown) and
//   peak_resident_mb. With REELWISE_BEFORE naming an older build's program,
//   the same for it (before_*), in the same run.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "busiest_moment.h"
#include "core/codes.h"
#include "core/scene_state.h"
#include "core/window_form.h"
#include "shell/shell_state.h"
#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "kit/kit_run.h"
#include "replay.h"
#include "shell/game_reset.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "slot/reels.h"
#include "support/child_run.h"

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
    core::scene_state.scene = screen == Screen::win ? scene_code::result : scene_code::hub;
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

using Path = kit::RunOptions::DrawPath;

// How one run of the game draws and is paced.
struct RunCase {
    Path path = Path::automatic;
    bool paced = false;
    bool copy = true;
    std::string trace;
    bool read_back = false;   // keep the last frame's pixels
};

struct GameRun {
    bool ok = false;
    double cpu_ms = 0;
    int first = 0;
    int last = 0;
    int client_w = 0;
    int client_h = 0;
    bool software = false;
    kit::PacingStats pacing;
    std::vector<uint32_t> pixels;
};

std::vector<uint32_t> read_back_screen() {
    SDL_Renderer* renderer = kit::core().renderer;
    const kit::Core& c = kit::core();
    std::vector<uint32_t> px(static_cast<size_t>(c.logical_w) * static_cast<size_t>(c.logical_h));
    SDL_SetRenderTarget(renderer, c.back);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), c.logical_w * 4) != 0)
        px.clear();
    return px;
}

GameRun run_game(Screen screen, bool full, const RunCase& run_case) {
    GameRun r;
    kit::RunOptions o;
    o.paced = run_case.paced;
    o.present_by_copy = run_case.copy;
    o.draw_path = run_case.path;
    o.seeded = true;
    o.seed = 7;
    o.trace_path = run_case.trace;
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
    r.pacing.unseen -= before.unseen;
    r.software = kit::drawing_in_software();
    if (run_case.read_back) r.pixels = read_back_screen();
    GetWindowClientSize(&r.client_w, &r.client_h);
    DxLib_End();
    return r;
}

// Another process keeping a core busy for as long as it lives.
class BusyNeighbour {
public:
    BusyNeighbour() : pid_(fork()) {
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            volatile unsigned long n = 0;
            for (;;) n = n + 1;
        }
    }
    ~BusyNeighbour() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    BusyNeighbour(const BusyNeighbour&) = delete;
    BusyNeighbour& operator=(const BusyNeighbour&) = delete;

private:
    pid_t pid_;
};

double share(long long part, long long whole) {
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0;
}

// Runs `body` from the run folder.
template <typename Body>
void in_run_folder(Body body) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(REELWISE_RUN_DIR);
    body();
    std::filesystem::current_path(previous);
}

void BM_FrameCost(benchmark::State& state, Screen screen, bool full) {
    const bool paths_only = std::getenv("FRAME_COST_PATHS_ONLY") != nullptr;
    in_run_folder([&] {
        const std::string trace =
            (std::filesystem::temp_directory_path() / ("frame_cost_" + std::to_string(getpid()) + ".tsv")).string();
        for (auto _ : state) {
            const GameRun gl = run_game(screen, full, {Path::gl, false, true, paths_only ? "" : trace, true});
            if (!gl.ok) {
                state.SkipWithError("the game did not reach the screen (no display, or no run folder)");
                break;
            }
            const GameRun software = run_game(screen, full, {Path::software, false, true, "", true});
            const GameRun paced = run_game(screen, full, {Path::automatic, true, true, "", false});
            GameRun busy;
            {
                BusyNeighbour neighbour;
                busy = run_game(screen, full, {Path::automatic, true, true, "", false});
            }
            if (!software.ok || !paced.ok || !busy.ok) {
                state.SkipWithError("a run of the game failed");
                break;
            }
            state.counters["gl_cpu_ms"] = gl.cpu_ms;
            state.counters["software_cpu_ms"] = software.cpu_ms;
            state.counters["software_over_gl"] = software.cpu_ms / gl.cpu_ms;
            state.counters["psnr_db"] = kit::screen_psnr(gl.pixels, software.pixels);
            state.counters["copied_share"] = share(software.pacing.copied, software.pacing.drawn);
            state.counters["paced_cpu_ms"] = paced.cpu_ms;
            state.counters["drawn_share"] = share(paced.pacing.drawn, paced.pacing.drawn + paced.pacing.skipped);
            state.counters["busy_drawn_share"] = share(busy.pacing.drawn, busy.pacing.drawn + busy.pacing.skipped);
            state.counters["software_chosen"] = paced.software ? 1 : 0;
            if (paths_only) continue;
            trace_replay::Options ro;
            ro.full_screen = full;
            ro.window_w = gl.client_w;
            ro.window_h = gl.client_h;
            ro.from_frame = gl.first;
            ro.to_frame = gl.last;
            const trace_replay::Result replay = trace_replay::replay(trace, ro);
            ro.plain = true;
            const trace_replay::Result plain = trace_replay::replay(trace, ro);
            const GameRun stretched = run_game(screen, full, {Path::gl, false, false, "", false});
            if (!replay.error.empty() || replay.frames == 0 || !stretched.ok) {
                state.SkipWithError(("the replay failed: " + replay.error).c_str());
                break;
            }
            const double replay_ms = replay.cpu_s * 1000 / replay.frames;
            state.counters["replay_cpu_ms"] = replay_ms;
            state.counters["ratio"] = gl.cpu_ms / replay_ms;
            state.counters["plain_cpu_ms"] = plain.frames ? plain.cpu_s * 1000 / plain.frames : 0;
            state.counters["stretched_cpu_ms"] = stretched.cpu_ms;
        }
        std::filesystem::remove(trace);
    });
}

enum class Seen { shown, minimised, hidden };

// Frames run until one is drawn, at most `limit`.
int frames_until_drawn(int limit) {
    const long long drawn = kit::pacing_stats().drawn;
    for (int n = 1; n <= limit; ++n) {
        if (!shell::main_loop_frame()) return -1;
        if (kit::pacing_stats().drawn > drawn) return n;
    }
    return limit + 1;
}

void BM_Unseen(benchmark::State& state, Seen seen) {
    constexpr int settle_frames = 30;
    constexpr int measured = 300;
    in_run_folder([&] {
        for (auto _ : state) {
            kit::RunOptions o;
            o.seeded = true;
            o.seed = 7;
            kit::configure(o);
            shell::reset_game();
            if (shell::start_up() != 0 || !shell::enter_main_loop() || !reach(Screen::hub, false)) {
                DxLib_End();
                state.SkipWithError("the game did not reach the hub (no display, or no run folder)");
                break;
            }
            auto* window = static_cast<SDL_Window*>(GetMainWindowHandle());
            if (seen == Seen::minimised) SDL_MinimizeWindow(window);
            if (seen == Seen::hidden) SDL_HideWindow(window);
            frames(settle_frames, Screen::hub);
            const kit::PacingStats before = kit::pacing_stats();
            const double cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
            const double wall0 = seconds(CLOCK_MONOTONIC);
            const bool ok = frames(measured, Screen::hub);
            const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
            const double wall = seconds(CLOCK_MONOTONIC) - wall0;
            const kit::PacingStats after = kit::pacing_stats();
            if (seen == Seen::minimised) SDL_RestoreWindow(window);
            if (seen == Seen::hidden) SDL_ShowWindow(window);
            const int to_show = seen == Seen::shown ? 0 : frames_until_drawn(120);
            DxLib_End();
            if (!ok) {
                state.SkipWithError("the game ended on the way");
                break;
            }
            state.counters["cpu_share"] = cpu / wall;
            state.counters["unseen_share"] = share(after.unseen - before.unseen, measured);
            state.counters["frames_to_show"] = to_show;
        }
    });
}

enum class Start { shipped, full_bank, long_run };

namespace fs = std::filesystem;

// A run folder of its own beside a copy of the program: the built run
// folder's pictures and sounds, and the questions the case asks for.
struct OwnFolder {
    fs::path root;
    std::string program;

    explicit OwnFolder(const std::string& source_program, Start start) {
        root = fs::temp_directory_path() / ("frame_cost_run_" + std::to_string(getpid()));
        fs::remove_all(root);
        const fs::path run = REELWISE_RUN_DIR;
        for (const char* sub : {"system", "img", "bgm"}) {
            if (!fs::is_directory(run / sub)) continue;
            fs::create_directories(root / sub);
            for (const fs::directory_entry& e : fs::directory_iterator(run / sub))
                fs::create_symlink(e.path(), root / sub / e.path().filename());
        }
        fs::create_directories(root / "questions");
        if (start == Start::full_bank) {
            for (int f = 1; f <= 25; ++f) {
                std::ofstream out(root / "questions" / ("set" + std::to_string(f) + ".txt"));
                for (int q = 0; q < 1001; ++q) out << "question " << f << "-" << q << "\nanswer " << q << "\n";
            }
        } else {
            for (const fs::directory_entry& e : fs::directory_iterator(run / "questions"))
                fs::create_symlink(e.path(), root / "questions" / e.path().filename());
        }
        program = (root / "reelwise").string();
        fs::copy_file(source_program, program);
    }
    ~OwnFolder() { fs::remove_all(root); }
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;
};

// A long game: the title left with Enter, then keys 1 and Enter in turn,
// which start games, answer questions and leave results.
std::string long_run_script(int frames) {
    std::string script = "150 down RETURN\n152 up RETURN\n";
    for (int f = 240; f + 2 < frames; f += 45) {
        const char* key = (f / 45) % 2 ? "1" : "RETURN";
        script += std::to_string(f) + " down " + key + "\n" + std::to_string(f + 2) + " up " + key + "\n";
    }
    return script;
}

bench::ChildRun start_and_end(const std::string& source_program, Start start) {
    constexpr int short_frames = 2;
    constexpr int long_frames = 60 * 60;
    OwnFolder folder(source_program, start);
    std::vector<std::string> args{"--seed", "7"};
    if (start == Start::long_run) {
        const std::string script = (folder.root / "input.txt").string();
        std::ofstream(script) << long_run_script(long_frames);
        args.insert(args.end(), {"--input", script, "--frames", std::to_string(long_frames)});
    } else {
        args.insert(args.end(), {"--frames", std::to_string(short_frames)});
    }
    return bench::run_child(folder.program, args, folder.root.string());
}

void BM_StartAndEnd(benchmark::State& state, Start start) {
    const std::string program = std::string(REELWISE_RUN_DIR) + "/reelwise";
    const char* before = std::getenv("REELWISE_BEFORE");
    for (auto _ : state) {
        const bench::ChildRun now = start_and_end(program, start);
        if (!now.ok) {
            state.SkipWithError("the program did not run to its end (no display, or no run folder)");
            break;
        }
        state.counters["first_frame_s"] = now.first_frame_s;
        state.counters["end_s"] = now.end_s;
        state.counters["peak_resident_mb"] = now.peak_resident_mb;
        if (!before) continue;
        const bench::ChildRun then = start_and_end(before, start);
        state.counters["before_first_frame_s"] = then.first_frame_s;
        state.counters["before_end_s"] = then.end_s;
        state.counters["before_peak_resident_mb"] = then.peak_resident_mb;
    }
}

BENCHMARK_CAPTURE(BM_FrameCost, title_window, Screen::title, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FrameCost, title_full, Screen::title, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FrameCost, hub_window, Screen::hub, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FrameCost, hub_full, Screen::hub, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FrameCost, question_window, Screen::question, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FrameCost, question_full, Screen::question, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FrameCost, win_window, Screen::win, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FrameCost, win_full, Screen::win, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Unseen, shown, Seen::shown)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Unseen, minimised, Seen::minimised)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Unseen, hidden, Seen::hidden)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_StartAndEnd, shipped, Start::shipped)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_StartAndEnd, full_bank, Start::full_bank)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_StartAndEnd, long_run, Start::long_run)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
