// The one way into a file that comes from outside the program: question and
// settings files, pictures, sounds, videos and save files. Only regular files
// are opened, without ever waiting (a named pipe called x.txt or x.png is
// refused, not read), and a reader takes at most the bytes it can use.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct SDL_RWops;

namespace kit {

// A file name from the file system as program text: valid UTF-8 decodes as
// usual; every byte of a name that is not valid UTF-8 becomes the lone unit
// U+DC00 + byte, shown as a replacement character and turned back into the
// byte by path_bytes, so such a file is listed, shown and opened.
std::u16string name_from_bytes(std::string_view bytes);
// A path in the file system's own bytes: UTF-8, with the units that stand for
// the bytes of a name that is not UTF-8 turned back into those bytes.
std::string path_bytes(std::u16string_view path);

// Opens a regular file for reading, close-on-exec; -1 when it cannot be
// opened or is anything else (a folder, a named pipe, a device; errno is then
// EINVAL, so that only ENOENT means that nothing of that name exists).
int open_outside_file(const std::string& path);

struct OutsideRead {
    bool opened = false;  // a regular file could be opened
    bool absent = false;  // not opened because nothing of that name exists
    bool failed = false;  // opened, but reading stopped on an error
    size_t size = 0;      // bytes read from its start
    bool cut = false;     // the file holds more than the limit: only its start was read
};
// Reads at most `limit` bytes from the start of a regular file.
OutsideRead read_outside_file(const std::string& path, void* buffer, size_t limit);
// The same into `bytes`, which grows only as far as the file goes.
OutsideRead read_outside_file(const std::string& path, size_t limit, std::string& bytes);

// The file as an SDL stream for SDL's decoders (closed with it); null when
// open_outside_file refuses it.
SDL_RWops* open_outside_rw(const std::string& path);

}  // namespace kit
