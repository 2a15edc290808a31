// CPU cost of the learner's media behind the game: a 960 x 540 video at 30
// frames a second played into its picture and drawn as the stage's backdrop
// each frame, and a streamed MP3 track, against the same frames with a
// picture as the backdrop and no music.
// Frames are paced at 60 a second as on the display; the goal is at most 15 %
// of one core for the video and 3 % for the music above the plain frames.
//
// Reported counters: media_core_share (the medium's CPU time, every thread
// of the process, per second of it played: the share of one core it takes
// at full speed), cpu_share and fps with the medium and plain_cpu_share and
// plain_fps without (process CPU time over wall time, frames per second),
// media_s_per_s (seconds of the medium played per second: whether
// playback kept up), and player_threads_share (the CPU time of the threads
// the player started, per second of the medium: its decoding, without the
// frames' conversion and upload on the main thread). The clips are made with the ffmpeg tool; the
// audio goes to the desktop's output, or mpv's null output without one.
// With a display: SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1920x1080x24" bench_media_play
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "kit/text16.h"

namespace {

constexpr int screen_w = 960;
constexpr int screen_h = 540;
constexpr int frames_per_second = 60;
// Three turns of 3 s without and 3 s with the medium, each after half a
// second to settle; the clips last longer than that.
constexpr int turns = 3;
constexpr int turn_frames = 3 * frames_per_second;
constexpr int settle_frames = frames_per_second / 2;
constexpr int clip_seconds = 14;

enum class Media { none, video, music };

double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool write_clips(const std::filesystem::path& dir) {
    std::string head = "ffmpeg -hide_banner -loglevel error -nostdin -y ";
    std::string length = " -t " + std::to_string(clip_seconds) + " ";
    // A moving test picture with grain, so that every frame carries detail as filmed
    // video does, at the bit rate of web video of this size.
    std::string video = head + "-f lavfi -i testsrc2=size=960x540:rate=30 -f lavfi -i sine=frequency=330 " +
                        length + "-vf noise=alls=12:allf=t -c:v libx264 -preset medium -b:v 2M -maxrate 2500k -bufsize 4M " +
                        "-pix_fmt yuv420p -c:a aac -ac 2 '" + (dir / "video.mp4").string() + "'";
    std::string music = head + "-f lavfi -i sine=frequency=440:sample_rate=44100" + length +
                        "-ac 2 -c:a libmp3lame -b:a 192k '" + (dir / "music.mp3").string() + "'";
    return std::system(video.c_str()) == 0 && std::system(music.c_str()) == 0;
}

// The clips, made once for all the cases and removed at exit; empty when ffmpeg failed.
struct Clips {
    std::filesystem::path dir;
    Clips() {
        auto folder = std::filesystem::temp_directory_path() / ("media_play_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        if (write_clips(folder)) dir = folder;
    }
    ~Clips() {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("media_play_" + std::to_string(getpid())), ignored);
    }
};

const std::filesystem::path& clips() {
    static Clips made;
    return made.dir;
}

// Loads in the background as the game does, running frames until done.
int load(Media media, const std::filesystem::path& dir) {
    SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMPRESS);
    SetUseASyncLoadFlag(TRUE);
    std::u16string file = kit::from_utf8((dir / (media == Media::video ? "video.mp4" : "music.mp3")).string());
    int h = media == Media::video ? LoadGraph(file.c_str()) : LoadSoundMem(file.c_str(), 3, -1);
    SetUseASyncLoadFlag(FALSE);
    while (CheckHandleASyncLoad(h) == 1) {
        ProcessMessage();
        ScreenFlip();
        SDL_Delay(5);
    }
    return CheckHandleASyncLoad(h) == 0 ? h : -1;
}

// As in the game, a playing video is the backdrop in place of the picture.
void draw_frame(Media media, int backdrop, int handle) {
    ProcessMessage();
    ClearDrawScreen();
    if (media == Media::video)
        DrawRotaGraph2(480, 270, 480, 270, 1.0, 0.0, handle, FALSE, FALSE);
    else
        DrawGraph(0, 0, backdrop, FALSE);
    ScreenFlip();
}

int media_position(Media media, int handle) {
    if (media == Media::video) return TellMovieToGraph(handle);
    if (media == Media::music) return GetSoundCurrentTime(handle);
    return 0;
}

// CPU seconds of the process's threads that are not in `old_threads`.
double new_threads_cpu(const std::set<std::string>& old_threads) {
    double ticks = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (old_threads.count(task.path().filename().string())) continue;
        std::ifstream stat(task.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // Fields after the name in parentheses: state is the 3rd, utime and stime the 14th and 15th.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        for (int k = 3; k <= 15 && fields >> field; ++k)
            if (k >= 14) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::set<std::string> threads_now() {
    std::set<std::string> tids;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        tids.insert(task.path().filename().string());
    return tids;
}

struct Phase {
    double cpu = 0;
    double wall = 0;
    double media_s = 0;
    double player_cpu = 0;    // of the threads the player started
    int frames = 0;
};

// `frames` frames paced at 60 a second.
Phase run_frames(Media media, int backdrop, int handle, int frames, const std::set<std::string>& kit_threads) {
    Phase p;
    int position = media_position(media, handle);
    double player0 = new_threads_cpu(kit_threads);
    double cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
    double wall0 = seconds(CLOCK_MONOTONIC);
    double next = wall0;
    for (int k = 0; k < frames; ++k) {
        draw_frame(media, backdrop, handle);
        next += 1.0 / frames_per_second;
        double wait = next - seconds(CLOCK_MONOTONIC);
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    p.wall = seconds(CLOCK_MONOTONIC) - wall0;
    p.cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    p.media_s = (media_position(media, handle) - position) / 1000.0;
    p.player_cpu = new_threads_cpu(kit_threads) - player0;
    p.frames = frames;
    return p;
}

void pause_or_play(Media media, int handle, bool play) {
    if (media == Media::video) play ? PlayMovieToGraph(handle, DX_PLAYTYPE_BACK, FALSE) : PauseMovieToGraph(handle, FALSE);
    if (media == Media::music) play ? PlaySoundMem(handle, DX_PLAYTYPE_BACK, FALSE) : StopSoundMem(handle);
}

void add(Phase& sum, const Phase& p) {
    sum.cpu += p.cpu;
    sum.wall += p.wall;
    sum.media_s += p.media_s;
    sum.player_cpu += p.player_cpu;
    sum.frames += p.frames;
}

// Plain frames (the medium paused) and frames with the medium playing, in
// turns, so that a change in the machine's load hits both alike. The
// medium's share of a core is its CPU time beyond that of as many plain
// frames, per second of the medium played: a busy machine that drops frames
// or lags the playback does not skew it.
void BM_MediaPlay(benchmark::State& state, Media media) {
    const std::filesystem::path& dir = clips();
    if (dir.empty()) {
        state.SkipWithError("cannot make the clips with ffmpeg");
        return;
    }
    SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);
    kit::RunOptions options;
    options.paced = false;  // paced here, as the display would
    kit::configure(options);
    SetGraphMode(screen_w, screen_h, 32, 60);
    if (DxLib_Init() != 0) {
        state.SkipWithError("the kit did not start");
        return;
    }
    int backdrop = MakeScreen(screen_w, screen_h, FALSE);
    std::set<std::string> kit_threads = threads_now();
    int handle = load(media, dir);
    if (handle == -1) {
        state.SkipWithError("the clip did not load");
        DxLib_End();
        return;
    }
    Phase plain, played;
    for (auto _ : state) {
        for (int turn = 0; turn < turns; ++turn) {
            pause_or_play(media, handle, false);
            run_frames(Media::none, backdrop, handle, settle_frames, kit_threads);
            add(plain, run_frames(Media::none, backdrop, handle, turn_frames, kit_threads));
            pause_or_play(media, handle, true);
            run_frames(media, backdrop, handle, settle_frames, kit_threads);
            add(played, run_frames(media, backdrop, handle, turn_frames, kit_threads));
        }
    }
    double plain_per_frame = plain.cpu / plain.frames;
    state.counters["plain_cpu_share"] = plain.cpu / plain.wall;
    state.counters["plain_fps"] = plain.frames / plain.wall;
    state.counters["cpu_share"] = played.cpu / played.wall;
    state.counters["fps"] = played.frames / played.wall;
    state.counters["media_s_per_s"] = played.media_s / played.wall;
    state.counters["media_core_share"] = (played.cpu - plain_per_frame * played.frames) / played.media_s;
    state.counters["player_threads_share"] = played.player_cpu / played.media_s;
    DxLib_End();
    SDL_ResetHint(SDL_HINT_RENDER_VSYNC);
}

BENCHMARK_CAPTURE(BM_MediaPlay, video_960x540_30fps, Media::video)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_MediaPlay, mp3_music, Media::music)->UseRealTime()->Iterations(1);

}  // namespace
