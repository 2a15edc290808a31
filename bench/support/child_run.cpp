/*
 * Runs a program as a child process in a given folder and times it from outside. The child writes
 * its trace to the write end of a pipe, passed to it as /dev/fd/N, and the parent reads the read
 * end until the pipe closes, stamping each chunk with the steady clock. TraceClock turns those
 * chunks into the arrival times of frame 1 and of the newest frame. After wait4, the exit status,
 * these times and the peak resident size fill a ChildRun.
 */
#include "support/child_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string_view>

namespace bench {

namespace {

// Seconds on the steady clock; only differences between two calls are used, so its epoch does not
// matter.
double now_s() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Reads the trace, noting when lines of frame 1 and of the latest frame first arrive.
struct TraceClock {
    std::string partial;
    // -2 lies below frame 0, so a first line of frame 0 or more always counts as a newer frame.
    long last_frame = -2;
    double frame1_at = 0;
    double last_frame_at = 0;

    void take(std::string_view chunk, double at) {
        partial.append(chunk);
        size_t start = 0;
        for (size_t end; (end = partial.find('\n', start)) != std::string::npos; start = end + 1) {
            const long frame = std::strtol(partial.c_str() + start, nullptr, 10);
            if (frame > last_frame) {
                last_frame = frame;
                last_frame_at = at;
                // frame1_at stays 0 until a line of frame 1 or later arrives, which is why ok
                // requires it above 0.
                if (frame >= 1 && frame1_at == 0) frame1_at = at;
            }
        }
        // Only whole lines are parsed; text after the last line feed stays in partial until a
        // later chunk completes it.
        partial.erase(0, start);
    }
};

}  // namespace

ChildRun run_child(const std::string& program, const std::vector<std::string>& args, const std::string& folder) {
    ChildRun r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    const double started = now_s();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // Exit status 127 after a failed chdir or execv makes ok false in the parent.
        if (chdir(folder.c_str()) != 0) _exit(127);
        std::vector<std::string> all = args;
        all.push_back("--trace");
        all.push_back("/dev/fd/" + std::to_string(fds[1]));
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // The parent must drop its copy of the write end, or read would never see end of file once the
    // child exits.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return r;
    }
    TraceClock clock;
    char buffer[1 << 16];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        clock.take(std::string_view(buffer, static_cast<size_t>(n)), now_s());
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double ended = now_s();
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && clock.frame1_at > 0;
    r.first_frame_s = clock.frame1_at - started;
    r.end_s = ended - clock.last_frame_at;
    // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives megabytes.
    r.peak_resident_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return r;
}

}  // namespace bench
