// Reading and replacing the save files so that a crash, a full disk or a
// damaged file never costs the learner the last good save.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "kit/text16.h"
#include "platform/platform.h"

namespace {

constexpr int max_aside_names = 9999;

std::string utf8_path(const char16_t* path) { return kit::to_utf8(path ? path : u""); }

// The folder holding `path`, for flushing the rename itself to the disk.
std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool write_all(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool read_all(int fd, unsigned char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::read(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// One byte more than expected, or a read error, means the file is not the record.
bool at_end(int fd) {
    unsigned char extra = 0;
    for (;;) {
        const ssize_t n = ::read(fd, &extra, 1);
        if (n < 0 && errno == EINTR) continue;
        return n == 0;
    }
}

void flush_folder(const std::string& path) {
    const int fd = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool name_taken(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Renames without replacing an existing file; falls back to a checked rename
// on file systems that cannot refuse the replacement themselves.
int rename_no_replace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    if (name_taken(to)) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from.c_str(), to.c_str());
}

}  // namespace

ExactRead read_exact_file(const char16_t* path, void* buffer, size_t size) {
    const int fd = ::open(utf8_path(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return ExactRead::missing;
    // A folder or device of that name is no save file, and not the learner's to move.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ExactRead::missing;
    }
    const bool exact = read_all(fd, static_cast<unsigned char*>(buffer), size) && at_end(fd);
    ::close(fd);
    return exact ? ExactRead::exact : ExactRead::wrong_size;
}

bool replace_file(const char16_t* path, const void* data, size_t size) {
    const std::string target = utf8_path(path);
    if (target.empty()) return false;
    const std::string temporary = target + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = write_all(fd, static_cast<const unsigned char*>(data), size);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    flush_folder(target);
    return true;
}

bool set_file_aside(const char16_t* path) {
    const std::string from = utf8_path(path);
    for (int n = 1; n <= max_aside_names; ++n) {
        const std::string to = from + ".bad-" + std::to_string(n);
        if (rename_no_replace(from, to) == 0) {
            flush_folder(from);
            return true;
        }
        if (errno != EEXIST) break;
    }
    return false;
}
