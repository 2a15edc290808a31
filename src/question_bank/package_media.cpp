// Pictures and sounds of a question: a file below the question folder, or a
// medium inside a flashcard package ("PACKAGE.apkg/NAME"), read from the
// package into memory and handed to the kit when its question comes up.
//
// A package lists its media in its "media" entry: in older packages a JSON
// object from zip entry name to file name ({"0": "cat.jpg"}); in newer ones
// a zstd-compressed list (protocol buffers: field 1 repeated entries, each
// with the file name in field 1 and, where it is not the entry's position,
// the zip entry name in field 255), whose media are zstd-compressed too.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/value_helpers.h"
#include "kit/encoding.h"
#include "kit/kit.h"
#include "kit/outside_file.h"
#include "kit/text16.h"
#include "question_bank/package_zip.h"
#include "question_bank/question_bank.h"

namespace question_bank {

namespace {

constexpr std::u16string_view package_mark = u".apkg/";

char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// Where the package part of a reference ends (after ".apkg"), or npos.
size_t package_end(std::u16string_view text) {
    for (size_t i = 0; i + package_mark.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < package_mark.size() && lower(text[i + k]) == package_mark[k]) ++k;
        if (k == package_mark.size()) return i + package_mark.size() - 1;
    }
    return std::u16string_view::npos;
}

struct MediaExtension {
    std::u16string_view ext;
    int kind;
};
// The kinds of a package's media, by the end of the name (any case).
constexpr MediaExtension package_media[] = {
    {u".png", 1},  {u".jpg", 2},  {u".jpeg", 2}, {u".gif", 2},  {u".bmp", 2}, {u".webp", 2},
    {u".wav", 3},  {u".mp3", 3},  {u".ogg", 3},  {u".oga", 3},  {u".flac", 3},
};

int package_media_kind(std::u16string_view member) {
    for (const MediaExtension& m : package_media) {
        if (member.size() <= m.ext.size()) continue;
        const std::u16string_view tail = member.substr(member.size() - m.ext.size());
        size_t k = 0;
        while (k < tail.size() && lower(tail[k]) == m.ext[k]) ++k;
        if (k == tail.size()) return m.kind;
    }
    return 0;
}

// ---- The media list ----

// A JSON string at text[i] ('"'), unescaped into out; i moves past it.
bool json_string(std::string_view text, size_t& i, std::string& out) {
    if (i >= text.size() || text[i] != '"') return false;
    out.clear();
    for (++i; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            ++i;
            return true;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= text.size()) return false;
        switch (text[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                if (i + 4 >= text.size()) return false;
                uint32_t unit = 0;
                for (int k = 1; k <= 4; ++k) {
                    const char h = text[i + k];
                    const int digit = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10
                                    : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
                    if (digit < 0) return false;
                    unit = unit * 16 + static_cast<uint32_t>(digit);
                }
                i += 4;
                // A surrogate pair spelled as two escapes.
                if (unit >= 0xD800 && unit <= 0xDBFF && i + 6 < text.size() && text[i + 1] == '\\' &&
                    text[i + 2] == 'u') {
                    size_t j = i + 2;
                    std::string low_hex(text.substr(j + 1, 4));
                    char* end = nullptr;
                    const unsigned long low = std::strtoul(low_hex.c_str(), &end, 16);
                    if (end == low_hex.c_str() + 4 && low >= 0xDC00 && low <= 0xDFFF) {
                        unit = 0x10000 + ((unit - 0xD800) << 10) + static_cast<uint32_t>(low - 0xDC00);
                        i = j + 4;
                    }
                }
                kit::encoding::append_utf8(kit::encoding::is_surrogate(unit) ? kit::encoding::replacement : unit, out);
                break;
            }
            default: out += text[i]; break;
        }
    }
    return false;
}

void skip_space(std::string_view text, size_t& i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r' || text[i] == '\t')) ++i;
}

// The zip entry of `name` in a JSON media list; empty when it is not there.
std::string json_entry(std::string_view text, const std::string& name) {
    size_t i = 0;
    skip_space(text, i);
    if (i >= text.size() || text[i++] != '{') return {};
    std::string key, value;
    for (;;) {
        skip_space(text, i);
        if (!json_string(text, i, key)) return {};
        skip_space(text, i);
        if (i >= text.size() || text[i++] != ':') return {};
        skip_space(text, i);
        if (!json_string(text, i, value)) return {};
        if (value == name) return key;
        skip_space(text, i);
        if (i >= text.size() || text[i++] != ',') return {};
    }
}

bool varint(std::string_view data, size_t& i, uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 64 && i < data.size(); shift += 7) {
        const auto byte = static_cast<unsigned char>(data[i++]);
        value |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return true;
    }
    return false;
}

// Walks the fields of one protocol-buffer message; `field` is called with
// each field number, and with the bytes of length-delimited ones or the value
// of varints. False when the message is malformed.
template <typename Field>
bool each_field(std::string_view message, Field field) {
    size_t i = 0;
    while (i < message.size()) {
        uint64_t key = 0, value = 0;
        if (!varint(message, i, key)) return false;
        const uint64_t number = key >> 3;
        switch (key & 7) {
            case 0:
                if (!varint(message, i, value)) return false;
                field(number, std::string_view{}, value);
                break;
            case 1:
                if (message.size() - i < 8) return false;
                i += 8;
                break;
            case 2:
                if (!varint(message, i, value) || value > message.size() - i) return false;
                field(number, message.substr(i, value), 0);
                i += value;
                break;
            case 5:
                if (message.size() - i < 4) return false;
                i += 4;
                break;
            default: return false;
        }
    }
    return true;
}

std::string listed_entry(std::string_view list, const std::string& name) {
    std::string found;
    uint64_t position = 0;
    each_field(list, [&](uint64_t number, std::string_view entry, uint64_t) {
        if (number != 1 || !found.empty()) return;
        std::string_view entry_name;
        uint64_t zip_name = UINT64_MAX;
        each_field(entry, [&](uint64_t n, std::string_view bytes, uint64_t value) {
            if (n == 1) entry_name = bytes;
            if (n == 255) zip_name = value;
        });
        if (entry_name == name) found = std::to_string(zip_name != UINT64_MAX ? zip_name : position);
        ++position;
    });
    return found;
}

// The bytes of medium `name` of the package at `path`; false when the
// package does not hold it (or it is too large, or damaged).
bool read_package_medium(const char16_t* path, const std::string& name, std::string& out) {
    PackageZip package;
    std::string list;
    if (!package.open_file(path) || package.read("media", max_media_bytes, list) != EntryRead::ok) return false;
    size_t start = 0;
    skip_space(list, start);
    const bool compressed = start >= list.size() || list[start] != '{';
    std::string entry;
    if (compressed) {
        std::string expanded;
        if (expand_zstd(list, max_media_bytes, expanded) != EntryRead::ok) return false;
        entry = listed_entry(expanded, name);
    } else {
        entry = json_entry(list, name);
    }
    if (entry.empty()) return false;
    std::string stored;
    if (package.read(entry.c_str(), max_media_bytes, stored) != EntryRead::ok) return false;
    if (!compressed) {
        out.swap(stored);
        return true;
    }
    return expand_zstd(stored, max_media_bytes, out) == EntryRead::ok;
}

// Splits "…/PACKAGE.apkg/NAME" into the package's path and the name; false
// for any other path, a name with a folder part, or a PACKAGE.apkg that is
// no file (a folder of that name holds pictures as any folder does).
bool package_reference(const char16_t* path, std::u16string& package, std::string& name) {
    const std::u16string_view text(path);
    const size_t end = package_end(text);
    if (end == std::u16string_view::npos) return false;
    const std::u16string_view member = text.substr(end + 1);
    if (member.empty() || member.find(u'/') != std::u16string_view::npos ||
        member.find(u'\\') != std::u16string_view::npos)
        return false;
    package.assign(text.substr(0, end));
    name = kit::to_utf8(member);
    const int fd = kit::open_outside_file(kit::path_bytes(package));
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace

int question_media_kind(const char16_t* text) {
    const int kind = file_kind(text);
    if (kind != 0) return kind;
    const std::u16string_view view(text ? text : u"");
    const size_t end = package_end(view);
    return end == std::u16string_view::npos ? 0 : package_media_kind(view.substr(end + 1));
}

int load_question_picture(const char16_t* path) {
    std::u16string package;
    std::string name;
    if (!package_reference(path, package, name)) return LoadGraph(path);
    std::string bytes;
    if (!read_package_medium(package.c_str(), name, bytes)) return -1;
    return CreateGraphFromMem(bytes.data(), static_cast<int>(bytes.size()));
}

int load_question_sound(const char16_t* path) {
    std::u16string package;
    std::string name;
    if (!package_reference(path, package, name)) return LoadSoundMem(path, 3, -1);
    std::string bytes;
    if (!read_package_medium(package.c_str(), name, bytes)) return -1;
    return LoadSoundMemByMemImage(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace question_bank
