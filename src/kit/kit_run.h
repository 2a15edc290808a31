// Run control of the kit: headless runs, the recorder (trace), screenshots,
// scripted input, the virtual clock and the seed. The program sets these from
// its command line before DxLib_Init; tests set them directly and read the
// trace in memory.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kit {

struct RunOptions {
    bool headless = false;        // offscreen video, dummy audio, virtual clock
    bool rasterise = true;        // false: calls are traced but nothing is drawn (tests)
    // Headless and rasterising: only the frames that are shot are drawn; the
    // others keep their draws until a shot needs them.
    bool draw_on_demand = false;
    // Every frame that is drawn takes this much longer (a slow machine on
    // purpose); headless, the pacing clock counts it instead of waiting.
    int slow_frame_ms = 0;
    // false: no waiting and no skipping, every frame drawn at once (benchmarks).
    bool paced = true;
    // false: the back screen is always stretched over the window by the
    // renderer, never copied into the window's pixels (benchmarks compare both).
    bool present_by_copy = true;
    // Which renderer draws. automatic: in a window, SDL's software renderer
    // where GL would only be a software rasteriser (its frames shown by the
    // copy), GL on a graphics card; headless, GL. The others force a path
    // (tests and benchmarks compare them).
    enum class DrawPath { automatic, gl, software };
    DrawPath draw_path = DrawPath::automatic;
    bool seeded = false;          // seed GetRand with `seed`
    unsigned seed = 0;
    int screen_w = 0;             // the display size the game believes it has (0: real)
    int screen_h = 0;
    std::string input_path;       // scripted input file ("" none)
    std::string trace_path;       // trace file ("" none)
    bool trace_in_memory = false; // keep trace lines for trace_lines()
    std::vector<std::pair<int, std::string>> shots;  // frame, PNG path
};

// Set before DxLib_Init (and again between tests after DxLib_End).
void configure(const RunOptions& options);
const RunOptions& run_options();

// Called by the main loop at the start of each frame, before input is read:
// numbers the trace lines and applies the scripted input of that frame. Input
// is read once a frame after this call: a key, button or touch pressed and
// released since the last call is seen down in this frame and up in the next.
void begin_frame(int frame);
int current_frame();  // -1 before the first main-loop frame

// How the kit paced the frames since configure(): frames drawn and frames
// skipped (their draws only kept) to keep the game at 60 frames a second of
// real time, the longest run of skipped frames, the drawn frames shown by
// copying into the window's pixels rather than stretched by the renderer,
// the frames not drawn while the window was minimised, hidden or covered,
// and the pacing clock (headless: a clock that moves only by waiting and by
// slow_frame_ms).
struct PacingStats {
    long long drawn = 0;
    long long skipped = 0;
    int longest_skip_run = 0;
    long long copied = 0;         // drawn frames shown by copying into the window's pixels
    long long unseen = 0;         // frames not drawn because nobody could see the window
    double clock_ms = 0;
};
PacingStats pacing_stats();
// True once DxLib_Init has chosen SDL's software renderer to draw with.
bool drawing_in_software();
// How alike two pictures of the same size are (0xAARRGGBB words, alpha
// left out): the peak signal to noise of their colour channels in dB, 99
// when they are equal, 0 when their sizes differ.
double screen_psnr(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);

// Scripted input, in the --input file's syntax ("F down RETURN", "F move X Y",
// "F press", "F release", "F touch down|move|up ID X Y", "# comment").
// Returns false (and adds nothing) on a malformed script.
bool load_input_script(const std::string& text);

// A line of the game's own in the trace ("Note", routine, note): a routine
// that is not built yet says so each time it runs.
void trace_note(const char* routine, const char* note);

// Checks a scripted-input file without applying it: "" when it can be used,
// else what is wrong, naming the file and line ("in.txt:3: unknown key RETRUN").
std::string input_script_problem(const std::string& path);

// True when the trace file could not be opened or a write to it failed.
bool trace_lost();

// The in-memory trace (when trace_in_memory), one line per traced call.
const std::vector<std::string>& trace_lines();
void clear_trace();

// A touch as the game receives it: the contact (1..10, free again once it
// is up), what it did, and where, in logical pixels of the screen (a finger
// on a band beside the stage lies outside it).
enum class TouchState { down, move, up };
struct TouchContact {
    int id = 0;
    TouchState state = TouchState::down;
    int x = 0;
    int y = 0;
};
// The routine that receives every touch as it happens, on the main thread:
// inside ProcessMessage for the touch screen's fingers, inside begin_frame
// for scripted touches and for lifts held back until a frame saw the press.
// It stays until replaced; nullptr drops touches.
void on_touch(void (*receive)(const TouchContact&));

// The real desktop size of the primary display (works before DxLib_Init);
// false when it cannot be read.
bool desktop_size(int* w, int* h);

// SIGHUP, SIGTERM and SIGINT end the run as a window close does: from the
// next configure on, ProcessMessage reports them and stop_signal() names the
// one that came (0 while none has).
void catch_stop_signals();
int stop_signal();
// The window stays open after all: a close the game refused (its progress
// could not be saved) is forgotten, so ProcessMessage reports the next one.
void cancel_close();
// Called once when the display connection is lost, just before the process
// ends with status 1: the game's last chance to save.
void on_display_lost(void (*call)());

}  // namespace kit
