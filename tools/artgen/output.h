// Where generated files go: paths are relative to the run folder, folders
// are made on the way, and every write is counted (a failed write makes the
// program exit non-zero so the build notices).
#pragma once

#include <string>

#include "canvas.h"
#include "wav.h"

namespace art {

class Output {
public:
    explicit Output(std::string run_dir) : root_(std::move(run_dir)) {}

    void png(const Canvas& canvas, const std::string& rel);
    void wav(const Sound& sound, const std::string& rel);
    void bytes(const std::string& data, const std::string& rel);

    int written() const { return written_; }
    int failed() const { return failed_; }

private:
    std::string prepare(const std::string& rel);

    std::string root_;
    int written_ = 0;
    int failed_ = 0;
};

}  // namespace art
