// The kit's text-file reader: the whole file is read and decoded to UTF-16
// when it is opened (question and settings files are small), then handed out
// line by line without further allocation.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "kit/encoding.h"
#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "kit/text16.h"

namespace {

// Far beyond any question file the game can use (1001 pairs of 269 units);
// a larger "text" file is refused rather than loaded into memory whole.
constexpr size_t largest_text_file = size_t{64} << 20;

constexpr std::string_view utf16le_mark = "\xFF\xFE";
constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";

struct TextFile {
    bool open = false;
    std::u16string text;  // the whole file, decoded, without CR
    size_t pos = 0;       // next unit to hand out
};
std::vector<TextFile> text_files;

bool read_whole_file(const std::string& path, std::string& bytes) {
    // Non-blocking, so that a named pipe is refused instead of waited on.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              static_cast<size_t>(info.st_size) <= largest_text_file;
    if (ok) {
        bytes.resize(static_cast<size_t>(info.st_size));
        size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        bytes.resize(got);  // a file that shrank meanwhile is read as it now is
    }
    close(fd);
    return ok;
}

const unsigned char* unsigned_bytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// Decodes into a string with room for every unit the bytes can give.
template <class Decode>
std::u16string decode_with(std::string_view bytes, Decode decode_bytes) {
    std::u16string text(bytes.size() + 1, u'\0');
    text.resize(decode_bytes(unsigned_bytes(bytes), bytes.size(), text.data(), text.size()));
    return text;
}

std::u16string decode(std::string_view bytes) {
    std::u16string text;
    if (bytes.starts_with(utf16le_mark)) {
        text = decode_with(bytes.substr(utf16le_mark.size()), kit::encoding::decode_utf16le);
    } else if (kit::encoding::valid_utf8(unsigned_bytes(bytes), bytes.size(), false)) {
        if (bytes.starts_with(utf8_mark)) bytes.remove_prefix(utf8_mark.size());
        text = decode_with(bytes, kit::encoding::decode_utf8);
    } else {
        text = decode_with(bytes, kit::encoding::decode_cp932);
    }
    std::erase(text, u'\r');
    return text;
}

TextFile* find_text_file(int handle) {
    if (kit::handle_kind(handle) != kit::HandleKind::file) return nullptr;
    const auto index = static_cast<size_t>(kit::handle_index(handle));
    if (index >= text_files.size() || !text_files[index].open) return nullptr;
    return &text_files[index];
}

}  // namespace

int FileRead_open(const char16_t* path, int async) {
    (void)async;  // small files: always read at once
    if (!path) return 0;
    std::string bytes;
    if (!read_whole_file(kit::to_utf8(path), bytes)) return 0;
    auto slot = std::find_if(text_files.begin(), text_files.end(), [](const TextFile& f) { return !f.open; });
    if (slot == text_files.end()) slot = text_files.insert(text_files.end(), TextFile{});
    slot->open = true;
    slot->text = decode(bytes);
    slot->pos = 0;
    return kit::make_handle(kit::HandleKind::file, static_cast<int>(slot - text_files.begin()));
}

int FileRead_gets(char16_t* buffer, int n, int file) {
    TextFile* f = find_text_file(file);
    if (!f || !buffer || n <= 0) return -1;
    buffer[0] = 0;
    const std::u16string& text = f->text;
    if (f->pos >= text.size()) return -1;
    size_t end = text.find(u'\n', f->pos);
    if (end == std::u16string::npos) end = text.size();
    size_t take = std::min(end - f->pos, static_cast<size_t>(n) - 1);
    // A cut line keeps a surrogate pair together for the next call (with
    // n < 3 a pair never fits: the call returns 0 and stays where it is).
    if (f->pos + take < end && take > 0 && kit::encoding::is_high_surrogate(text[f->pos + take - 1])) --take;
    std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(f->pos), take, buffer);
    buffer[take] = 0;
    f->pos += take;
    if (f->pos == end && end < text.size()) ++f->pos;  // past the line feed
    return static_cast<int>(take);
}

int FileRead_eof(int file) {
    const TextFile* f = find_text_file(file);
    if (!f) return -1;
    return f->pos >= f->text.size() ? 1 : 0;
}

int FileRead_close(int file) {
    TextFile* f = find_text_file(file);
    if (!f) return -1;
    *f = TextFile{};
    return 0;
}
