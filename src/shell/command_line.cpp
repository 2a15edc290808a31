/*
 * Turns the program's arguments into a CommandLine. Every option must appear in option_help, which
 * also builds the usage text. Flags set a field, --help and --version return an answer at once,
 * and every other option takes the next argument as its value, range-checked by parse_number.
 * After the loop the named files are checked, and a headless run is set up for drawing; any
 * failure returns ok false with a message.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace shell {

namespace {

// One line of the usage: an option, its value and what it does. An option
// the parser reads needs its line here; without one it is unknown.
struct OptionHelp {
    const char* option;
    const char* value;
    const char* effect;
};
// The order here is the order of the usage text.
constexpr OptionHelp option_help[] = {
    {"--headless", "", "no window and no audio; frames run on a virtual clock"},
    {"--seed", "N", "seeds the random source"},
    {"--frames", "N", "ends after N frames, without saving"},
    {"--screen", "WxH", "the display size the game believes it has"},
    {"--input", "FILE", "scripted input, one event a line"},
    {"--trace", "FILE", "writes one line per drawing, sound and loading call"},
    {"--shot", "F:FILE", "writes frame F as shown to a PNG file (repeatable)"},
    {"--draw-every-frame", "", "with --headless: draws every frame"},
    {"--slow-frame", "MS", "each drawn frame takes MS milliseconds longer"},
    {"--help", "", "prints this help and exits"},
    {"--version", "", "prints the version and exits"},
};

// Only an exact match counts, so "--seed=5" is unknown.
bool known(std::string_view option) {
    return std::any_of(std::begin(option_help), std::end(option_help),
                       [option](const OptionHelp& h) { return option == h.option; });
}

// from_chars must consume the whole text, so "", "12a", " 5" and "+5" fail. The bounds are
// inclusive, and a value too large for long long also fails.
bool parse_number(std::string_view text, long long min, long long max, long long* out) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || v < min || v > max) return false;
    *out = v;
    return true;
}

// Splits at the first lowercase 'x': "1280x720" gives 1280 by 720, while "1280x" and "1x2x3" fail.
bool parse_screen(std::string_view text, kit::RunOptions& run) {
    const size_t x = text.find('x');
    long long w = 0;
    long long h = 0;
    if (x == text.npos || !parse_number(text.substr(0, x), 1, 100000, &w) ||
        !parse_number(text.substr(x + 1), 1, 100000, &h))
        return false;
    run.screen_w = static_cast<int>(w);
    run.screen_h = static_cast<int>(h);
    return true;
}

// Splits at the first colon, so the path may hold more: "30:shots/a.png" shots frame 30. An empty
// path fails. Each call appends, so a repeated frame is kept twice.
bool parse_shot(std::string_view text, kit::RunOptions& run) {
    const size_t colon = text.find(':');
    long long frame = 0;
    if (colon == text.npos || colon + 1 >= text.size() ||
        !parse_number(text.substr(0, colon), 0, 0x7fffffff, &frame))
        return false;
    run.shots.emplace_back(static_cast<int>(frame), std::string(text.substr(colon + 1)));
    return true;
}

// Whether a file can be written at `path`, found out without leaving
// anything behind: a file made only to find out is removed again.
bool can_write(const std::string& path) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    // Append mode creates a missing file without truncating an existing one.
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    std::fclose(f);
    if (!existed) std::remove(path.c_str());
    return true;
}

// The files the options name: a run that could not read its script or write
// what it was asked to write stops before its first frame.
std::string file_problem(const kit::RunOptions& run) {
    // The script is checked first, then the trace file, then each shot in order; the first problem
    // found is the one reported.
    if (!run.input_path.empty()) {
        std::string problem = kit::input_script_problem(run.input_path);
        if (!problem.empty()) return problem;
    }
    if (!run.trace_path.empty() && !can_write(run.trace_path))
        return "cannot write the trace file " + run.trace_path;
    for (const auto& [frame, path] : run.shots)
        if (!can_write(path)) return "cannot write the screenshot " + path;
    return "";
}

}  // namespace

std::string usage_text() {
    std::string text = "usage: reelwise [OPTION]...\nA study game: your own question files asked inside a "
                       "three-reel slot machine.\n\n";
    for (const OptionHelp& h : option_help) {
        std::string left = std::string("  ") + h.option + (*h.value ? std::string(" ") + h.value : "");
        // The option column is padded to at least 24 characters and always keeps two spaces: "
        // --seed N" (10 characters) grows to 24.
        left.resize(std::max<size_t>(left.size() + 2, 24), ' ');
        text += left + h.effect + "\n";
    }
    return text;
}

CommandLine parse_command_line(int argc, const char* const* argv) {
    CommandLine c;
    bool draw_every_frame = false;
    // Captures c by reference and returns a copy of it, so each error path can simply return
    // fail(...).
    auto fail = [&c](std::string message) {
        c.ok = false;
        c.error = std::move(message);
        return c;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--headless") {
            c.run.headless = true;
            continue;
        }
        if (option == "--draw-every-frame") {
            draw_every_frame = true;
            continue;
        }
        // Asked for help or the version, the program only answers.
        if (option == "--help" || option == "--version") {
            // Any option before this one has already been checked, so "--bogus --help" fails while
            // "--help --bogus" answers; the file checks never run.
            c.answer = option == "--help" ? usage_text() : std::string("reelwise ") + REELWISE_VERSION + "\n";
            return c;
        }
        if (!known(option)) return fail("unknown option " + std::string(option));
        // The next argument is taken as the value even when it starts with "--", so "--input
        // --headless" reads a file named "--headless".
        if (i + 1 >= argc) return fail("missing value after " + std::string(option));
        const std::string_view value = argv[++i];
        long long n = 0;
        // A repeated option overwrites its earlier value, except --shot, which adds one more shot.
        if (option == "--seed") {
            if (!parse_number(value, 0, 0xffffffffLL, &n)) return fail("bad --seed " + std::string(value));
            c.run.seeded = true;
            c.run.seed = static_cast<unsigned>(n);
        } else if (option == "--frames") {
            if (!parse_number(value, 1, 0x7fffffff, &n)) return fail("bad --frames " + std::string(value));
            c.frames = static_cast<int>(n);
        } else if (option == "--screen") {
            if (!parse_screen(value, c.run)) return fail("bad --screen " + std::string(value));
        } else if (option == "--input") {
            // Paths are only stored here; file_problem checks them after every option has been
            // read.
            c.run.input_path = value;
        } else if (option == "--trace") {
            c.run.trace_path = value;
        } else if (option == "--slow-frame") {
            if (!parse_number(value, 1, 10000, &n)) return fail("bad --slow-frame " + std::string(value));
            c.run.slow_frame_ms = static_cast<int>(n);
        } else if (option == "--shot") {
            if (!parse_shot(value, c.run)) return fail("bad --shot " + std::string(value));
        } else {
            // An option added to option_help without a branch here still ends up being reported as
            // unknown.
            return fail("unknown option " + std::string(option));
        }
    }
    // can_write may create and then remove files here, during parsing, before any frame runs.
    if (std::string problem = file_problem(c.run); !problem.empty()) return fail(problem);
    // Headless, a frame is drawn only for a shot (nothing at all without
    // one), unless every frame is asked for.
    if (c.run.headless && !draw_every_frame) {
        c.run.rasterise = !c.run.shots.empty();
        c.run.draw_on_demand = c.run.rasterise;
    }
    return c;
}

}  // namespace shell
