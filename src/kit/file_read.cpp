// The kit's text-file reader: the file is read and decoded to UTF-16 when it
// is opened (question and settings files are small), then handed out line by
// line without further allocation.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "kit/encoding.h"
#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "kit/outside_file.h"

namespace {

// A text file is read up to this many bytes; the rest is ignored, as lines
// past the last pair a question file can use are. 1001 pairs of 249-unit
// lines take about 1 MiB as UTF-16 with CR LF, so every usable line is read.
constexpr size_t largest_text_file = size_t{4} << 20;

constexpr std::string_view utf16le_mark = "\xFF\xFE";
constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";

struct TextFile {
    bool open = false;
    std::u16string text;  // the whole file, decoded, without CR
    size_t pos = 0;       // next unit to hand out
};
std::vector<TextFile> text_files;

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

// `cut`: the bytes are the start of a longer file, so a character cut by
// their end does not make them invalid UTF-8.
std::u16string decode(std::string_view bytes, bool cut) {
    std::u16string text;
    if (bytes.starts_with(utf16le_mark)) {
        text = decode_with(bytes.substr(utf16le_mark.size()), kit::encoding::decode_utf16le);
    } else if (kit::encoding::valid_utf8(unsigned_bytes(bytes), bytes.size(), cut)) {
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
    const kit::OutsideRead read = kit::read_outside_file(kit::path_bytes(path), largest_text_file, bytes);
    if (!read.opened) return 0;
    auto slot = std::find_if(text_files.begin(), text_files.end(), [](const TextFile& f) { return !f.open; });
    if (slot == text_files.end()) slot = text_files.insert(text_files.end(), TextFile{});
    slot->open = true;
    slot->text = decode(bytes, read.cut);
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
