// Builds Windows shell-link (.lnk) files by hand after the published layout:
// a 76-byte header, then a LinkInfo block whose VolumeID and local base path
// name the target, then the terminal block.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace shell_link {

inline void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline void put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
inline void put_utf16z(std::string& out, std::u16string_view s) {
    for (char16_t u : s) put16(out, u);
    put16(out, 0);
}

constexpr uint32_t has_link_info = 0x02;
constexpr uint32_t is_unicode = 0x80;
constexpr uint32_t volume_id_and_local_base_path = 0x01;
constexpr uint32_t drive_fixed = 3;

// `ansi_base` is in the link's code page (CP932 here). With `unicode_base`
// the LinkInfo header grows to 0x24 bytes and carries the Unicode path too.
inline std::string make(std::string_view ansi_base, std::u16string_view unicode_base = {},
                        std::string_view ansi_suffix = {}) {
    const bool unicode = !unicode_base.empty();
    std::string link;
    put32(link, 0x4C);                                       // HeaderSize
    link += std::string_view("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);
    put32(link, has_link_info | is_unicode);                 // LinkFlags
    put32(link, 0x10);                                       // FileAttributes: a folder
    link += std::string(24, '\0');                           // creation, access, write times
    put32(link, 0);                                          // FileSize
    put32(link, 0);                                          // IconIndex
    put32(link, 1);                                          // ShowCommand: normal
    put16(link, 0);                                          // HotKey
    link += std::string(10, '\0');                           // reserved

    std::string volume;
    put32(volume, 0x11);                                     // VolumeIDSize
    put32(volume, drive_fixed);
    put32(volume, 0x1234ABCD);                               // serial number
    put32(volume, 0x10);                                     // label right after
    volume += '\0';                                          // empty label

    const uint32_t header_size = unicode ? 0x24 : 0x1C;
    std::string body = volume;
    const auto base_offset = static_cast<uint32_t>(header_size + body.size());
    body += ansi_base;
    body += '\0';
    const auto suffix_offset = static_cast<uint32_t>(header_size + body.size());
    body += ansi_suffix;
    body += '\0';
    uint32_t unicode_base_offset = 0;
    uint32_t unicode_suffix_offset = 0;
    if (unicode) {
        unicode_base_offset = static_cast<uint32_t>(header_size + body.size());
        put_utf16z(body, unicode_base);
        unicode_suffix_offset = static_cast<uint32_t>(header_size + body.size());
        put_utf16z(body, u"");
    }

    put32(link, static_cast<uint32_t>(header_size + body.size()));  // LinkInfoSize
    put32(link, header_size);
    put32(link, volume_id_and_local_base_path);
    put32(link, header_size);                                // VolumeIDOffset
    put32(link, base_offset);
    put32(link, 0);                                          // no network link
    put32(link, suffix_offset);
    if (unicode) {
        put32(link, unicode_base_offset);
        put32(link, unicode_suffix_offset);
    }
    link += body;
    put32(link, 0);                                          // terminal block
    return link;
}

}  // namespace shell_link
