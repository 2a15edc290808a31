// The game as its own process: started from a run folder, its trace read
// through a pipe as it is written, to time its first frame and its end.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct ChildRun {
    bool ok = false;            // started, and ended by itself with status 0
    // From the fork to the arrival of the first trace line of frame 1 (so
    // frame 0 has been shown): at most one frame more than the true time.
    double first_frame_s = 0;
    // From the arrival of the last frame's first trace line to the end of
    // the process: the last frame plus the shutdown.
    double end_s = 0;
    double peak_resident_mb = 0;
};

// Runs `program` with `args` and "--trace /dev/fd/N" added, in `folder`.
ChildRun run_child(const std::string& program, const std::vector<std::string>& args, const std::string& folder);

}  // namespace bench
