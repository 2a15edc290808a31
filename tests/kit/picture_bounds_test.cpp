// Pictures whose header claims a huge size are refused before decoding, and
// the refusal holds for the run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/kit_core.h"

namespace {

namespace fs = std::filesystem;

// Four bytes, most significant first, as the PNG header stores its width and height.
std::string be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
// Four bytes, least significant first, as the BMP header stores its width and height.
std::string le32(uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}

// The PNG signature, an IHDR chunk of length 13, width, height, bit depth 8, colour type 6 and
// three zero method bytes; no checksum or pixel data follow, so only the header is checked.
std::string png(uint32_t w, uint32_t h) {
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + be32(w) + be32(h) + std::string("\x08\x06\0\0\0", 5);
}
// A JPEG with an APP0 segment before its frame header, as cameras write them.
std::string jpeg(uint16_t w, uint16_t h) {
    // An 18-byte APP0 segment, so a reader must step over it to reach the frame header.
    std::string app0("\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 18);
    std::string sof("\xFF\xC0\0\x11\x08", 5);
    // The frame header holds height before width, each as two bytes most significant first, after
    // the precision byte 8.
    sof += {static_cast<char>(h >> 8), static_cast<char>(h), static_cast<char>(w >> 8), static_cast<char>(w)};
    return std::string("\xFF\xD8", 2) + app0 + sof + std::string(12, '\0');
}
std::string bmp(int32_t w, int32_t h) {
    // 16 zero bytes after "BM" put the width at offset 18 and the height at offset 22; a negative
    // height marks rows stored top-down, and its size still counts.
    return "BM" + std::string(16, '\0') + le32(static_cast<uint32_t>(w)) + le32(static_cast<uint32_t>(h)) + std::string(8, '\0');
}

struct BoundsCase {
    const char* name;
    std::string header;
    bool within;
};

class PictureBounds : public ::testing::TestWithParam<BoundsCase> {};

// The same answer must come both for the crafted header and after the file is rewritten as a valid
// 16 x 16 PNG.
TEST_P(PictureBounds, HeaderSizeDecides) {
    const BoundsCase& c = GetParam();
    const fs::path path = fs::temp_directory_path() / ("rw_bounds_" + std::to_string(getpid()) + "_" + c.name);
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is checked.
    std::ofstream(path, std::ios::binary) << c.header;
    EXPECT_EQ(kit::picture_within_bounds(path.string()), c.within);
    // A refusal is remembered: the same file is not read again this run.
    std::ofstream(path, std::ios::binary) << png(16, 16);
    EXPECT_EQ(kit::picture_within_bounds(path.string()), c.within);
    fs::remove(path);
}

// 8192 x 2049 at four bytes a pixel is 67,141,632 bytes, just over 64 MiB; 9000 x 10 is refused
// though its area is small; a zero width is refused; a file that is no picture passes this check.
INSTANTIATE_TEST_SUITE_P(
    Headers, PictureBounds,
    ::testing::Values(BoundsCase{"png_20000_square", png(20000, 20000), false},
                      BoundsCase{"png_wide_strip", png(9000, 10), false},
                      BoundsCase{"png_over_64_mb", png(8192, 2049), false},
                      BoundsCase{"png_photo", png(4032, 3024), true},
                      BoundsCase{"png_zero_wide", png(0, 10), false},
                      BoundsCase{"jpeg_20000_square", jpeg(20000, 20000), false},
                      BoundsCase{"jpeg_photo", jpeg(4000, 3000), true},
                      BoundsCase{"bmp_upside_down_huge", bmp(10000, -10000), false},
                      BoundsCase{"bmp_small", bmp(640, 480), true},
                      BoundsCase{"not_a_picture", std::string("hello"), true}),
    [](const ::testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.name); });

}  // namespace
