// Reading and replacing the save files so that a crash, a full disk or a
// damaged file never costs the learner the last good save.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/outside_file.h"
#include "platform/platform.h"

namespace {

constexpr int max_aside_names = 9999;

std::string utf8_path(const char16_t* path) { return kit::path_bytes(path ? path : u""); }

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

void flush_folder(const std::string& path) {
    const int fd = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Where the save really goes: the path itself, or for a symbolic link the
// file it leads to, so that a learner's link to a save kept elsewhere stays a
// link. Empty when anything but a regular file stands there (a folder, a
// named pipe, a link that leads nowhere or round in a circle): that is not
// the game's to replace.
std::string destination_of(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? path : std::string();
    if (S_ISREG(st.st_mode)) return path;
    if (!S_ISLNK(st.st_mode)) return {};
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return {};
    std::string target(resolved);
    std::free(resolved);
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return target;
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
    // A folder, pipe or device of that name is no save file, and not the learner's to move.
    const kit::OutsideRead read = kit::read_outside_file(utf8_path(path), buffer, size);
    if (!read.opened) return read.absent ? ExactRead::missing : ExactRead::unreadable;
    if (read.failed) return ExactRead::unreadable;
    return read.size == size && !read.cut ? ExactRead::exact : ExactRead::wrong_size;
}

bool replace_file(const char16_t* path, const void* data, size_t size) {
    const std::string named = utf8_path(path);
    if (named.empty()) return false;
    const std::string target = destination_of(named);
    if (target.empty()) return false;
    const std::string temporary = target + ".tmp";
    // A leftover of an interrupted save goes first; a fresh file, never
    // through a link or into a pipe of that name.
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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

bool remove_file(const char16_t* path) {
    return ::unlink(utf8_path(path).c_str()) == 0 || errno == ENOENT;
}

int set_file_aside(const char16_t* path) {
    const std::string from = utf8_path(path);
    for (int n = 1; n <= max_aside_names; ++n) {
        const std::string to = from + ".bad-" + std::to_string(n);
        if (rename_no_replace(from, to) == 0) {
            flush_folder(from);
            return n;
        }
        if (errno != EEXIST) break;
    }
    return 0;
}
