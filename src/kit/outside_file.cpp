/*
 * Bridges file names and the file system for files that come from outside the program: names whose
 * bytes are not valid UTF-8 round-trip through UTF-16 by mapping each bad byte to U+DC00 + byte
 * and back. Every reader here opens through open_outside_file, which refuses anything but a
 * regular file. The two read_outside_file forms then take at most a limit of bytes, reading one
 * byte past the limit to tell a truncated file from one that fits exactly. open_outside_rw hands
 * the same checked descriptor to SDL as a stream.
 */
#include "kit/outside_file.h"

#include <SDL_rwops.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "kit/encoding.h"

namespace kit {

namespace {

constexpr char16_t first_escaped_byte = 0xDC80;
constexpr char16_t last_escaped_byte = 0xDCFF;

// Reads until `size` bytes are in or the file ends; the bytes read.
// `failed` is set when a read error, not the end of the file, stopped it.
size_t read_up_to(int fd, unsigned char* data, size_t size, bool* failed = nullptr) {
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, data + got, size - got);
        // A read interrupted by a signal is retried rather than taken as the end or an error.
        if (n < 0 && errno == EINTR) continue;
        // `failed` is only ever set, never cleared, so the caller's false stands when no error
        // occurs.
        if (n < 0 && failed) *failed = true;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    return got;
}

// Consumes one byte past what was read, so it is only useful just before the descriptor is closed.
bool more_to_read(int fd) {
    unsigned char extra = 0;
    return read_up_to(fd, &extra, 1) == 1;
}

}  // namespace

std::u16string name_from_bytes(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    std::u16string name;
    name.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const size_t start = i;
        long cp = encoding::next_utf8(s, bytes.size(), i);
        // A sequence cut off by the end of the name moves i to the end, so every remaining byte is
        // escaped at once.
        if (cp == encoding::utf8_cut) i = bytes.size();
        if (cp >= 0) {
            char16_t units[3];
            size_t n = 0;
            encoding::put_utf16(static_cast<char32_t>(cp), units, 3, n);
            name.append(units, n);
            continue;
        }
        // Each byte of the span that failed to decode becomes its own unit; byte 0xE9 becomes
        // U+DCE9, which path_bytes turns back into 0xE9.
        for (size_t k = start; k < i; ++k) name.push_back(static_cast<char16_t>(0xDC00 + s[k]));
    }
    return name;
}

std::string path_bytes(std::u16string_view path) {
    std::string out;
    out.reserve(path.size());
    for (size_t k = 0; k < path.size();) {
        const char16_t u = path[k];
        // A unit in the escape range right after a high surrogate is the low half of a real pair,
        // so it is decoded as text, not turned back into a byte.
        const bool paired_low = k > 0 && encoding::is_high_surrogate(path[k - 1]);
        if (u >= first_escaped_byte && u <= last_escaped_byte && !paired_low) {
            out.push_back(static_cast<char>(u - 0xDC00));
            ++k;
            continue;
        }
        encoding::append_utf8(encoding::next_code_point(path.data(), path.size(), k), out);
    }
    return out;
}

int open_outside_file(const std::string& path) {
    // Non-blocking, so that opening a named pipe returns at once instead of
    // waiting for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // errno from open is left as it is, so ENOENT still tells callers that nothing of that name
    // exists.
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // Set after close, which could itself change errno.
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

OutsideRead read_outside_file(const std::string& path, void* buffer, size_t limit) {
    OutsideRead result;
    const int fd = open_outside_file(path);
    if (fd < 0) {
        result.absent = errno == ENOENT;
        return result;
    }
    result.opened = true;
    result.size = read_up_to(fd, static_cast<unsigned char*>(buffer), limit, &result.failed);
    // Only a completely full buffer can be a cut: with a limit of 100, a 100-byte file gives cut
    // false and a 101-byte file gives true.
    result.cut = result.size == limit && more_to_read(fd);
    ::close(fd);
    return result;
}

OutsideRead read_outside_file(const std::string& path, size_t limit, std::string& bytes) {
    OutsideRead result;
    bytes.clear();
    const int fd = open_outside_file(path);
    if (fd < 0) return result;
    result.opened = true;
    struct stat info {};
    // If fstat fails the start size is 0, and the loop below still reads the file in 4096-byte
    // steps.
    const size_t expected = ::fstat(fd, &info) == 0 ? static_cast<size_t>(info.st_size) : 0;
    // The size is a hint: a file that grows or shrinks meanwhile is read as it now is.
    bytes.resize(expected < limit ? expected : limit);
    size_t got = read_up_to(fd, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    // The loop keeps growing only while each read fills what it was given; a short read means the
    // file has ended.
    while (got == bytes.size() && got < limit) {
        bytes.resize(got + (limit - got < 4096 ? limit - got : 4096));
        const size_t more = read_up_to(fd, reinterpret_cast<unsigned char*>(bytes.data()) + got, bytes.size() - got);
        got += more;
        if (more == 0) break;
    }
    // Shrinks the string back to the bytes actually read, for a file that is smaller than its
    // reported size.
    bytes.resize(got);
    result.size = got;
    result.cut = got == limit && more_to_read(fd);
    ::close(fd);
    return result;
}

SDL_RWops* open_outside_rw(const std::string& path) {
    const int fd = open_outside_file(path);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    // SDL_TRUE makes the stream close the FILE, and with it the descriptor, when the stream is
    // closed.
    SDL_RWops* rw = SDL_RWFromFP(file, SDL_TRUE);
    // Without a stream the FILE is closed here, which also closes the descriptor that fdopen took
    // over.
    if (!rw) std::fclose(file);
    return rw;
}

}  // namespace kit
