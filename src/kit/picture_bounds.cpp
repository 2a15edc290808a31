// A picture's size read from its header before it is decoded: a small file
// can claim a huge picture (a 20000 x 20000 PNG is about a megabyte and
// decodes to 1.6 GB), so pictures above a sane bound are refused, and the
// refusal is remembered for the run.
#include <mutex>
#include <set>
#include <string>

#include "kit/kit_core.h"
#include "kit/outside_file.h"

namespace kit {

namespace {

constexpr long long max_side = 8192;
constexpr long long max_decoded_bytes = 64LL << 20;
constexpr size_t header_bytes = 64 * 1024;  // a JPEG's frame header may follow its metadata

struct Refused {
    std::mutex lock;  // pictures are decoded on the worker thread too
    std::set<std::string> paths;
};
Refused refused;

long long be16(const unsigned char* p) { return (p[0] << 8) | p[1]; }
long long be32(const unsigned char* p) { return (be16(p) << 16) | be16(p + 2); }
long long le32(const unsigned char* p) {
    return static_cast<long long>(static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24)));
}

// Width and height from a PNG, JPEG or BMP header; false when they are not found.
bool header_size(const unsigned char* b, size_t n, long long* w, long long* h) {
    if (n >= 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
        *w = be32(b + 16);
        *h = be32(b + 20);
        return true;
    }
    if (n >= 26 && b[0] == 'B' && b[1] == 'M') {
        *w = le32(b + 18);
        *h = le32(b + 22);
        if (*h < 0) *h = -*h;
        return true;
    }
    if (n >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        size_t i = 2;
        while (i + 9 < n) {
            if (b[i] != 0xFF) return false;
            const unsigned char marker = b[i + 1];
            if (marker == 0xFF) {
                ++i;
                continue;
            }
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                *h = be16(b + i + 5);
                *w = be16(b + i + 7);
                return true;
            }
            i += 2 + static_cast<size_t>(be16(b + i + 2));
        }
    }
    return false;
}

bool within_bounds(long long w, long long h) {
    return w > 0 && h > 0 && w <= max_side && h <= max_side && w * h * 4 <= max_decoded_bytes;
}

}  // namespace

bool picture_bytes_within_bounds(const std::string& bytes) {
    long long w = 0;
    long long h = 0;
    return !header_size(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &w, &h) ||
           within_bounds(w, h);
}

bool picture_within_bounds(const std::string& path) {
    {
        std::lock_guard<std::mutex> hold(refused.lock);
        if (refused.paths.count(path)) return false;
    }
    std::string bytes;
    const OutsideRead read = read_outside_file(path, header_bytes, bytes);
    long long w = 0;
    long long h = 0;
    // A header the reader cannot size is left to the decoder, which refuses what it cannot read.
    if (!read.opened || !header_size(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &w, &h) ||
        within_bounds(w, h))
        return true;
    std::lock_guard<std::mutex> hold(refused.lock);
    refused.paths.insert(path);
    return false;
}

}  // namespace kit
