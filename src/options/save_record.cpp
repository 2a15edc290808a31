/*
 * Builds a new learner's save image and reads or writes its ints, doubles and UTF-16 units as
 * little-endian bytes, whatever the host's byte order. fill_default_record zeroes the whole image
 * first and then lays each group of defaults over it, so any byte no group names stays 0.
 */
#include "options/save_record.h"

#include <bit>

namespace options {

namespace {

// Single ints of a new learner's record that are not zero, as the layout lists them.
struct DefaultInt {
    int offset;
    int32_t value;
};
// Offsets given as bare numbers have no name in save_layout; a trailing comment shows the run of
// four ints at that base once the image is filled, with the zeros coming from the earlier fill.
constexpr DefaultInt default_ints[] = {
    {156, 1},
    {save_layout::movie_step, 70},
    {save_layout::quick_base, 600},
    {save_layout::review_threshold, 7000},
    {265680, 1},
    {265732 + 4, 1},                      // 0, 1, 0, 0
    {265768 + 4, 1},                      // 0, 1, 2, 3
    {265768 + 8, 2},
    {265768 + 12, 3},
    {265784, 4},                          // 4, 0, 0, 0
    {269848, 5000},
    {273892, 500},
    {save_layout::saved_window_mode, 1},
};

// Option block: entries 1..6 = 1, 7 = 0, 8 = 7, 9 (the effect-volume level) = 7.
constexpr int32_t default_options[save_layout::option_count] = {0, 1, 1, 1, 1, 1, 1, 0, 7, 7};

// Record k's variant 0 sits at owned + 400 * k, so these thirteen flags land 400 bytes apart.
constexpr int owned_default_records = 13;     // variant 0 of records 0..12 is owned
constexpr int reserved_ones = 269852;         // 1010 reserved ints, entries 0..5 = 1
constexpr int reserved_one_count = 6;

}  // namespace

int32_t get_int(const SaveRecord& r, int offset) {
    // Bytes are assembled lowest first: bytes 0x10 0x27 0x00 0x00 give 10000, and a top byte of
    // 0x80 or more gives a negative int through the unsigned-to-signed conversion.
    const uint32_t v = static_cast<uint32_t>(r[offset]) | static_cast<uint32_t>(r[offset + 1]) << 8 |
                       static_cast<uint32_t>(r[offset + 2]) << 16 | static_cast<uint32_t>(r[offset + 3]) << 24;
    return static_cast<int32_t>(v);
}

void put_int(SaveRecord& r, int offset, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) r[offset + i] = static_cast<unsigned char>(v >> (8 * i));
}

double get_double(const SaveRecord& r, int offset) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(r[offset + i]) << (8 * i);
    // The eight bytes are taken as the bit pattern of an IEEE double, so 1.0 is stored as six zero
    // bytes followed by 0xF0 0x3F.
    return std::bit_cast<double>(v);
}

void put_double(SaveRecord& r, int offset, double value) {
    const uint64_t v = std::bit_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i) r[offset + i] = static_cast<unsigned char>(v >> (8 * i));
}

char16_t get_unit(const SaveRecord& r, int offset) {
    return static_cast<char16_t>(r[offset] | r[offset + 1] << 8);
}

void put_unit(SaveRecord& r, int offset, char16_t unit) {
    r[offset] = static_cast<unsigned char>(unit);
    r[offset + 1] = static_cast<unsigned char>(unit >> 8);
}

void fill_default_record(SaveRecord& r) {
    using namespace save_layout;
    // Zeroing first makes every field not set below read as 0 in a new learner's record.
    r.fill(0);
    for (const DefaultInt& d : default_ints) put_int(r, d.offset, d.value);
    for (int i = 0; i < option_count; ++i) put_int(r, option_block + 4 * i, default_options[i]);
    // All 30 set-weight entries start at 1, entry 0 and the unused tail included, not just the
    // entries the sets use.
    for (int i = 0; i < set_weight_count; ++i) put_int(r, set_weight + 4 * i, 1);
    for (int k = 0; k < owned_default_records; ++k) put_int(r, owned + 4 * owned_record_ints * k, 1);
    for (int i = 0; i < reserved_one_count; ++i) put_int(r, reserved_ones + 4 * i, 1);
    put_double(r, reel_scale, 1.0);
}

}  // namespace options
