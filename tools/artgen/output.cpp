/*
 * Builds each output path under the run folder, makes its parent folders, writes a picture, sound
 * or raw bytes there, and counts the write as written or failed; failures are also named on
 * stderr, and main turns a non-zero failed count into a non-zero exit.
 */
#include "output.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace art {

std::string Output::prepare(const std::string& rel) {
    const std::filesystem::path path = std::filesystem::path(root_) / rel;
    std::error_code ec;
    // The error code swallows a folder failure here; it shows up as a failed, counted write below
    // instead.
    std::filesystem::create_directories(path.parent_path(), ec);
    return path.string();
}

void Output::png(const Canvas& canvas, const std::string& rel) {
    const std::string path = prepare(rel);
    if (canvas.write_png(path)) {
        ++written_;
    } else {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        ++failed_;
    }
}

void Output::wav(const Sound& sound, const std::string& rel) {
    const std::string path = prepare(rel);
    if (write_wav(sound, path)) {
        ++written_;
    } else {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        ++failed_;
    }
}

void Output::bytes(const std::string& data, const std::string& rel) {
    const std::string path = prepare(rel);
    std::ofstream out(path, std::ios::binary);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // One check covers both a file that would not open and a short write.
    if (out) {
        ++written_;
    } else {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        ++failed_;
    }
}

}  // namespace art
