// Shortcut resolution: a Windows shell link (.lnk) read with liblnk, or a
// symbolic link named like one.
#include <dirent.h>
#include <liblnk.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/outside_file.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {

// Shortcuts written on Japanese Windows keep their ANSI paths in Shift-JIS.
constexpr int shortcut_code_page = LIBLNK_CODEPAGE_WINDOWS_932;
// Longer than any path the game can use; a larger claim is a corrupt file.
constexpr size_t longest_link_path = 4096;

bool symlink_target(const std::string& link, std::u16string& target) {
    std::vector<char> buffer(longest_link_path);
    const ssize_t length = readlink(link.c_str(), buffer.data(), buffer.size());
    if (length <= 0 || static_cast<size_t>(length) >= buffer.size()) return false;
    std::string path(buffer.data(), static_cast<size_t>(length));
    // A relative target is relative to the folder that holds the link.
    const size_t slash = link.rfind('/');
    if (path[0] != '/' && slash != std::string::npos) path = link.substr(0, slash + 1) + path;
    target = kit::name_from_bytes(path);
    return true;
}

bool shell_link_target(const std::string& path, std::u16string& target) {
    // liblnk adds each failure to the same error record; it is freed once.
    liblnk_error_t* error = nullptr;
    liblnk_file_t* file = nullptr;
    bool found = false;
    if (liblnk_file_initialize(&file, &error) == 1 &&
        liblnk_file_set_ascii_codepage(file, shortcut_code_page, &error) == 1 &&
        liblnk_file_open(file, path.c_str(), LIBLNK_OPEN_READ, &error) == 1) {
        size_t size = 0;
        if (liblnk_file_get_utf16_local_path_size(file, &size, &error) == 1 && size > 1 &&
            size <= longest_link_path) {
            std::vector<uint16_t> units(size);
            if (liblnk_file_get_utf16_local_path(file, units.data(), size, &error) == 1) {
                target.assign(units.begin(), std::find(units.begin(), units.end(), 0));
                std::replace(target.begin(), target.end(), u'\\', u'/');
                found = !target.empty();
            }
        }
        liblnk_file_close(file, &error);
    }
    if (file) liblnk_file_free(&file, &error);
    if (error) liblnk_error_free(&error);
    return found;
}

}  // namespace

bool resolve_shortcut(const char16_t* path, char16_t* target, size_t cap) {
    if (target && cap > 0) target[0] = 0;
    if (!path || !target || cap == 0) return false;
    const std::string path8 = kit::path_bytes(path);
    struct stat info {};
    if (lstat(path8.c_str(), &info) != 0) return false;
    std::u16string result;
    bool resolved = false;
    if (S_ISLNK(info.st_mode)) {
        resolved = platform::ends_with_folded(path, u".lnk") && symlink_target(path8, result);
    } else if (S_ISREG(info.st_mode)) {
        resolved = shell_link_target(path8, result);
    }
    // A cut path would name some other folder: too long counts as unresolved.
    if (!resolved || result.size() >= cap) return false;
    std::copy(result.begin(), result.end(), target);
    target[result.size()] = 0;
    return true;
}

bool is_readable_folder(const char16_t* path) {
    DIR* dir = ::opendir(kit::path_bytes(path ? path : u"").c_str());
    if (!dir) return false;
    ::closedir(dir);
    return true;
}
