// The kit's text-file reader: the whole file is read and decoded to UTF-16
// when it is opened (question and settings files are small), then handed out
// line by line without further allocation.
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "kit/text16.h"

namespace {

// Far beyond any question file the game can use (1001 pairs of 269 units);
// a larger "text" file is refused rather than loaded into memory whole.
constexpr size_t largest_text_file = size_t{64} << 20;

constexpr char16_t replacement = 0xFFFD;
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

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool valid_utf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (bytes.size() - i < length) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

bool is_high_surrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool is_low_surrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// UTF-16 LE after its byte-order mark; a lone surrogate or a trailing odd
// byte becomes U+FFFD.
std::u16string decode_utf16le(std::string_view bytes) {
    std::u16string text(bytes.size() / 2 + bytes.size() % 2, replacement);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text[i / 2] = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            static_cast<unsigned char>(bytes[i + 1]) << 8);
    for (size_t i = 0; i < text.size(); ++i) {
        if (is_high_surrogate(text[i]) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) {
            ++i;
        } else if (is_high_surrogate(text[i]) || is_low_surrogate(text[i])) {
            text[i] = replacement;
        }
    }
    return text;
}

// The legacy code page through iconv; each byte it cannot convert becomes
// U+FFFD and conversion goes on after it.
std::u16string decode_cp932(std::string_view bytes) {
    constexpr const char* utf16_native = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
    // Every byte yields at most one unit, a replaced byte included.
    std::u16string text(bytes.size(), u'\0');
    const iconv_t convert = iconv_open(utf16_native, "CP932");
    if (convert == reinterpret_cast<iconv_t>(-1)) {
        std::transform(bytes.begin(), bytes.end(), text.begin(), [](char b) {
            return static_cast<unsigned char>(b) < 0x80 ? static_cast<char16_t>(b) : replacement;
        });
        return text;
    }
    std::string input(bytes);  // iconv wants a mutable input pointer
    char* in = input.data();
    size_t in_left = input.size();
    char* out = reinterpret_cast<char*>(text.data());
    size_t out_left = text.size() * sizeof(char16_t);
    while (in_left > 0) {
        if (iconv(convert, &in, &in_left, &out, &out_left) != static_cast<size_t>(-1)) break;
        if ((errno != EILSEQ && errno != EINVAL) || out_left < sizeof(char16_t)) break;
        std::memcpy(out, &replacement, sizeof(char16_t));
        out += sizeof(char16_t);
        out_left -= sizeof(char16_t);
        ++in;
        --in_left;
    }
    iconv_close(convert);
    text.resize(text.size() - out_left / sizeof(char16_t));
    return text;
}

std::u16string decode(std::string_view bytes) {
    std::u16string text;
    if (bytes.starts_with(utf16le_mark)) {
        text = decode_utf16le(bytes.substr(utf16le_mark.size()));
    } else if (valid_utf8(bytes)) {
        if (bytes.starts_with(utf8_mark)) bytes.remove_prefix(utf8_mark.size());
        text = kit::from_utf8(bytes);
    } else {
        text = decode_cp932(bytes);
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
    if (f->pos + take < end && take > 0 && is_high_surrogate(text[f->pos + take - 1])) --take;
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
