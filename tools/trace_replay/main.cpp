// trace_replay TRACE [--window WxH | --full-screen] [--plain] [--font FILE]
//              [--from F] [--to F]
// Run in the game's run folder; prints the frames replayed and the process
// CPU time per frame.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "replay.h"

// Reads the options and one trace path, replays the trace, and prints the number of frames
// measured with their CPU and wall time per frame. An unknown argument, a second path, or a flag
// without its value clears the path, and the usage line follows with exit code 2. A replay error
// exits with 1.
int main(int argc, char** argv) {
    trace_replay::Options o;
    std::string trace;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--window" && has_value) {
            // A size that does not parse as WxH clears any trace path named before it.
            if (std::sscanf(argv[++i], "%dx%d", &o.window_w, &o.window_h) != 2) trace.clear();
        } else if (a == "--full-screen") {
            o.full_screen = true;
        } else if (a == "--plain") {
            o.plain = true;
        } else if (a == "--font" && has_value) {
            o.font_file = argv[++i];
        } else if (a == "--from" && has_value) {
            o.from_frame = std::atoi(argv[++i]);
        } else if (a == "--to" && has_value) {
            o.to_frame = std::atoi(argv[++i]);
        } else if (trace.empty() && a[0] != '-') {
            trace = a;
        } else {
            trace.clear();
            break;
        }
    }
    if (trace.empty()) {
        std::fprintf(stderr, "usage: trace_replay TRACE [--window WxH | --full-screen] [--plain] [--font FILE] "
                             "[--from F] [--to F]\n");
        return 2;
    }
    const trace_replay::Result r = trace_replay::replay(trace, o);
    if (!r.error.empty()) {
        std::fprintf(stderr, "trace_replay: %s\n", r.error.c_str());
        return 1;
    }
    // Both averages fall back to 0 when no frame was measured, which avoids dividing by zero.
    std::printf("frames %d  cpu %.3f ms/frame  wall %.3f ms/frame\n", r.frames,
                r.frames ? r.cpu_s * 1000 / r.frames : 0.0, r.frames ? r.wall_s * 1000 / r.frames : 0.0);
    return 0;
}
