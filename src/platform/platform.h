// The few operating-system calls the game makes, in the shape of the Windows
// calls it was designed for, implemented for Linux.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Display and system -------------------------------------------------------
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
// The primary display's desktop size (or the --screen size); usable before
// the kit starts. 0 when unknown.
int GetSystemMetrics(int index);

// Makes the run folder the current folder: the folder that holds the program
// when it holds the game's system/ folder; for a program installed beside
// share/reelwise, the learner's own folder ($XDG_DATA_HOME/reelwise or
// ~/.local/share/reelwise), seeded from the installed samples on the first
// start (or the installed data itself when the learner has no such folder).
// False, and nothing changed, when the program finds neither.
bool enter_run_folder();

// Returns at once in headless runs, whose clock is virtual.
void Sleep(uint32_t ms);

// ---- Directory listing --------------------------------------------------------
constexpr uint32_t FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr uint32_t FILE_ATTRIBUTE_NORMAL = 0x80;
using HANDLE = void*;
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(~uintptr_t{0});

struct WIN32_FIND_DATAW {
    uint32_t dwFileAttributes = 0;
    uint64_t nFileSizeLow = 0;
    char16_t cFileName[260] = {};
};

// Lists the entries of a folder matching a pattern ("questions/*.txt",
// "bgm/*", "img/sub/*.JPG"): names sorted case-insensitively, wildcards
// matched case-insensitively, "." and ".." skipped, folders marked through
// symbolic links. A name that is not valid UTF-8 is listed with each of its
// stray bytes as a unit that shows as a replacement character and opens the
// file again (kit/outside_file.h); a name longer than cFileName holds is
// skipped. The whole listing is read here; INVALID_HANDLE_VALUE
// when nothing matches or the folder is missing.
HANDLE FindFirstFileW(const char16_t* pattern, WIN32_FIND_DATAW* data);
int FindNextFileW(HANDLE find, WIN32_FIND_DATAW* data);   // 0 when no more
int FindClose(HANDLE find);

// ---- Text and shortcuts -------------------------------------------------------
constexpr int IS_TEXT_UNICODE_SIGNATURE = 0x0008;
// With IS_TEXT_UNICODE_SIGNATURE in *result: true when the first two bytes
// are FF FE (the flag stays set); otherwise false and the flag is cleared.
int IsTextUnicode(const void* buffer, int size, int* result);

// Resolves a shortcut to a folder: a Windows .lnk file (its local path, with
// backslashes turned into slashes) or a symbolic link whose name ends in
// ".lnk" (a relative target counts from the link's folder). Writes the
// target and returns true; anything else, a target longer than cap - 1 units
// included (a cut path would name another folder), gives an empty result and
// false. The target is not checked for existence.
bool resolve_shortcut(const char16_t* path, char16_t* target, size_t cap);
// True when `path` leads to a folder whose entries can be listed: a shortcut
// whose target is missing, a file, or a closed folder is no folder to use.
bool is_readable_folder(const char16_t* path);

// ---- Save files ---------------------------------------------------------------
enum class ExactRead {
    missing,     // nothing of that name exists
    exact,       // the file held exactly the expected bytes, now in the buffer
    wrong_size,  // shorter or longer; the buffer holds nothing meaningful
    unreadable,  // it exists but cannot be read (permission, I/O error, too many
                 // open files, a folder or pipe of that name; never waited on)
};
// Reads a file that must be exactly `size` bytes long.
ExactRead read_exact_file(const char16_t* path, void* buffer, size_t size);
// Writes `size` bytes to a temporary file beside `path`, checks that every
// byte was written, flushes it to the disk and renames it over `path`, so the
// old file is replaced whole or not at all. A symbolic link is written
// through: the file it leads to is replaced. False on any failure, with the
// old file untouched and no temporary file left behind; also when anything
// but a regular file stands at `path` (a folder, a named pipe, a link that
// leads nowhere or round in a circle), which is left as it is.
bool replace_file(const char16_t* path, const void* data, size_t size);
// Removes the file at `path`; true when nothing of that name is left.
bool remove_file(const char16_t* path);
// Renames `path` to "<path>.bad-N" with the first N from 1 that names no
// file, never replacing one; returns that N, or 0 when the file cannot be moved.
int set_file_aside(const char16_t* path);
