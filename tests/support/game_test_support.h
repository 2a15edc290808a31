// Helpers of the game's scenario tests: a throw-away run folder to work in, the kit
// started headless with its trace in memory, and trace queries.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "kit/kit_run.h"

// A fresh folder that becomes the working folder; removed again at the end.
class RunFolder {
public:
    RunFolder();
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    // Writes a file below the folder, creating its folders.
    void write(const std::string& path, std::string_view content) const;
    void copy_fixture(const std::string& fixture, const std::string& path) const;
    // A PNG of w x h in one colour (0xRRGGBB).
    void write_picture(const std::string& path, int w, int h, unsigned rgb = 0x4080C0) const;
    // A silent mono WAV of `ms` milliseconds.
    void write_wav(const std::string& path, int ms = 100) const;
    const std::filesystem::path& path() const { return root_; }

private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

// A complete sys.txt with the given line 8 (wrong-answer frames) and line 7
// (1: a hopeless third question is skipped).
std::string sys_txt(int wrong_wait_frames = 7, int skip_hopeless_third = 1);
// One question file of four pairs, enough for a game.
constexpr std::string_view sample_questions = "dog\ninu\ncat\nneko\nbird\ntori\nfish\nsakana\n";

// The options of a headless, seeded run with its trace in memory, on a
// display_w x display_h monitor.
kit::RunOptions headless_options(int display_w = 1920, int display_h = 1080);

// The kit headless, without rasterising, its trace in memory; every
// subsystem back to its start state. display_w x display_h is the monitor.
void start_headless_kit(int display_w = 1920, int display_h = 1080);

// Start-up plus the main loop's entry actions (expects both to succeed).
void start_game_headless();
// Runs frames until `done` holds or `limit` frames have run; true when it held.
template <typename Done>
bool run_frames_until(Done done, int limit);
// Runs n frames; false if the loop ended on the way.
bool run_frames(int n);
// True when the loop ends within `limit` frames.
bool runs_to_end(int limit);
// Scripted pointer positions ("x y") inside named stage regions, for the
// current y_offset and extra_h.
std::string answer_row_point(int n);
std::string weak_button_point();
// Where the correct-row mark of row n is drawn ("x\ty" as the trace writes it).
std::string answer_row_mark_at(int n);

// Scripted input in the --input syntax, frame numbers relative to the next frame.
void script_from_next_frame(const std::string& lines);

// Trace lines of function `name` whose arguments contain every one of
// `fields` (each a run of whole tab-separated fields), from frame `from_frame` on.
std::vector<std::string> trace_matching(std::string_view name, std::initializer_list<std::string_view> fields = {},
                                        int from_frame = -1);
int count_trace(std::string_view name, std::initializer_list<std::string_view> fields,
                int from_frame = -1);
inline int count_trace(std::string_view name, std::string_view fields = {}, int from_frame = -1) {
    return count_trace(name, {fields}, from_frame);
}
// The frames, from `from` on, in which `name` was called with every one of `fields`.
std::vector<int> frames_of(std::string_view name, std::initializer_list<std::string_view> fields, int from);
inline std::vector<int> frames_of(std::string_view name, std::string_view fields, int from) {
    return frames_of(name, {fields}, from);
}
// Calls of `name` with `fields` in one frame.
int count_in_frame(std::string_view name, std::string_view fields, int frame);
// Fields of one trace line (the frame number first).
std::vector<std::string> fields_of(const std::string& line);
// The tab-separated argument `index` (0 = the first after the name) of a trace line.
std::string trace_argument(const std::string& line, int index);

#include "shell/main_loop.h"

template <typename Done>
bool run_frames_until(Done done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        if (!shell::main_loop_frame()) return done();
    }
    return done();
}
