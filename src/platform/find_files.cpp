// FindFirstFileW-style listing over POSIX folders. The whole listing is read
// and sorted when the search starts, so the order never depends on the file
// system's own order of creation.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kit/outside_file.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {

// A folder, or an entry whose stat fails, keeps size 0.
struct FoundEntry {
    std::u16string name;
    uint32_t attributes = FILE_ATTRIBUTE_NORMAL;
    uint64_t size = 0;
};

struct Listing {
    std::vector<FoundEntry> entries;
    // The index of the entry the next FindNextFileW returns.
    size_t next = 0;
};

// Open searches; a handle is its slot number + 1.
std::vector<std::unique_ptr<Listing>> listings;

// Capacity in units, terminator included; names of this length or longer are skipped, so fill
// always has room for the terminating 0.
constexpr size_t name_capacity = sizeof(WIN32_FIND_DATAW::cFileName) / sizeof(char16_t);

// '*' matches any run of units (also none), '?' exactly one; letters match
// without regard to case.
bool matches(std::u16string_view pattern, std::u16string_view name) {
    // After a mismatch that follows a '*', the star takes one more unit and matching resumes just
    // past it: for *.txt against a.b.txt the star grows until .txt lines up.
    size_t p = 0;
    size_t n = 0;
    size_t star = std::u16string_view::npos;
    size_t star_n = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            star_n = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == u'?' ||
                    platform::fold_case(pattern[p]) == platform::fold_case(name[n]))) {
            ++p;
            ++n;
        } else if (star != std::u16string_view::npos) {
            p = star + 1;
            n = ++star_n;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    // Trailing stars match the empty rest, so a* matches a.
    return p == pattern.size();
}

void fill(const FoundEntry& entry, WIN32_FIND_DATAW* data) {
    data->dwFileAttributes = entry.attributes;
    data->nFileSizeLow = entry.size;
    std::copy(entry.name.begin(), entry.name.end(), data->cFileName);
    // There is room for this terminator because longer names were dropped when the listing was
    // read.
    data->cFileName[entry.name.size()] = 0;
}

// Folders are recognised through symbolic links; a link whose target is
// missing is listed as a plain file.
FoundEntry describe(int folder, const char* name, std::u16string&& name16) {
    FoundEntry entry;
    entry.name = std::move(name16);
    struct stat info {};
    // fstatat with flags 0 follows links; if the stat fails the entry stays a normal file of size
    // 0.
    if (fstatat(folder, name, &info, 0) == 0) {
        if (S_ISDIR(info.st_mode)) {
            entry.attributes = FILE_ATTRIBUTE_DIRECTORY;
        } else {
            entry.size = static_cast<uint64_t>(info.st_size);
        }
    }
    return entry;
}

Listing* find_listing(HANDLE find) {
    const auto slot = reinterpret_cast<uintptr_t>(find);
    // Handle 0, or a handle past the slots, gives null; a closed slot holds null and so gives null
    // too.
    if (slot == 0 || slot > listings.size()) return nullptr;
    return listings[slot - 1].get();
}

}  // namespace

HANDLE FindFirstFileW(const char16_t* pattern, WIN32_FIND_DATAW* data) {
    if (!pattern || !data) return INVALID_HANDLE_VALUE;
    const std::u16string_view whole(pattern);
    const size_t slash = whole.rfind(u'/');
    std::string folder = ".";
    std::u16string_view name_pattern = whole;
    if (slash != std::u16string_view::npos) {
        folder = slash == 0 ? "/" : kit::path_bytes(whole.substr(0, slash));
        name_pattern = whole.substr(slash + 1);
    }
    // A pattern ending in a slash names no files and fails.
    if (name_pattern.empty()) return INVALID_HANDLE_VALUE;

    DIR* dir = opendir(folder.c_str());
    if (!dir) return INVALID_HANDLE_VALUE;
    auto listing = std::make_unique<Listing>();
    while (const dirent* entry = readdir(dir)) {
        const std::string_view raw(entry->d_name);
        // The . and .. entries are never listed, even for *.
        if (raw == "." || raw == "..") continue;
        std::u16string name = kit::name_from_bytes(raw);
        if (name.size() >= name_capacity) continue;
        if (!matches(name_pattern, name)) continue;
        listing->entries.push_back(describe(dirfd(dir), entry->d_name, std::move(name)));
    }
    closedir(dir);
    // A search that matches nothing takes no slot.
    if (listing->entries.empty()) return INVALID_HANDLE_VALUE;

    // Sorting by name_before keeps the order independent of readdir.
    std::sort(listing->entries.begin(), listing->entries.end(),
              [](const FoundEntry& a, const FoundEntry& b) { return platform::name_before(a.name, b.name); });
    // The first entry is returned now, so the next call starts at index 1.
    fill(listing->entries[0], data);
    listing->next = 1;

    // The first freed slot is reused: with slots 0 and 1 open and slot 0 then closed, the next
    // search gets slot 0 and handle 1.
    auto free_slot = std::find(listings.begin(), listings.end(), nullptr);
    if (free_slot == listings.end()) free_slot = listings.insert(listings.end(), nullptr);
    *free_slot = std::move(listing);
    return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(free_slot - listings.begin()) + 1);
}

int FindNextFileW(HANDLE find, WIN32_FIND_DATAW* data) {
    Listing* listing = find_listing(find);
    // Returns 0 for a bad handle, a null data pointer or an exhausted listing.
    if (!listing || !data || listing->next >= listing->entries.size()) return 0;
    fill(listing->entries[listing->next++], data);
    return 1;
}

int FindClose(HANDLE find) {
    if (!find_listing(find)) return 0;
    // The listing is freed, but its slot stays in the vector, so other open handles keep their
    // numbers.
    listings[reinterpret_cast<uintptr_t>(find) - 1].reset();
    return 1;
}
