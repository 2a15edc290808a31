// Reading a flashcard package: a zip archive whose entries are read into
// memory under a size bound each (a zip bomb is refused, not expanded), some
// of them compressed once more with zstd. Nothing is ever unpacked to disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct zip;

namespace question_bank {

// The largest collection a package may hold once expanded.
constexpr size_t max_collection_bytes = 256u << 20;
// The largest picture or sound, and the media list, of a package.
constexpr size_t max_media_bytes = 64u << 20;

enum class EntryRead { ok, missing, too_large, damaged };

class PackageZip {
public:
    PackageZip() = default;
    PackageZip(const PackageZip&) = delete;
    PackageZip& operator=(const PackageZip&) = delete;
    ~PackageZip();

    // A regular file (never a pipe or a folder); false when it is no zip.
    bool open_file(const char16_t* path);
    // Bytes already in memory (they must outlive this object).
    bool open_bytes(const void* bytes, size_t size);
    bool has(const char* name) const;
    // The whole entry into `out`; too_large when it expands past `limit`.
    EntryRead read(const char* name, size_t limit, std::string& out) const;

private:
    zip* zip_ = nullptr;
};

// A zstd stream expanded into `out`; too_large past `limit`.
EntryRead expand_zstd(std::string_view in, size_t limit, std::string& out);

}  // namespace question_bank
