// A scratch file for fuzz targets whose reader takes a path: one file per
// process below a private temporary folder, removed when the fuzzer exits.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rw_fuzz_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

inline const ScratchFolder& scratch_folder() {
    static const ScratchFolder folder;
    return folder;
}

// Writes the bytes to `name` below the scratch folder (creating its folders)
// and returns the file's path; "" when it cannot be written.
inline std::string write_scratch(const std::string& name, const uint8_t* data, size_t size) {
    const std::filesystem::path path = scratch_folder().root() / name;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return "";
    const bool whole = std::fwrite(data, 1, size, out) == size;
    if (std::fclose(out) != 0 || !whole) return "";
    return path.string();
}

}  // namespace fuzz
