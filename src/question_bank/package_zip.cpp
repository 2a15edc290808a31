/*
 * Reads a flashcard package's zip archive, opened either from a file or from bytes already in
 * memory, and copies one entry at a time into a string without going past a byte limit.
 * expand_zstd then decompresses an entry that is compressed with zstd, under the same kind of
 * limit. A caller opens the archive once and then calls has and read as often as needed. The
 * destructor discards the archive without writing anything back. Each function that fails leaves
 * `out` empty.
 */
#include "question_bank/package_zip.h"

#include <unistd.h>
#include <zip.h>
#include <zstd.h>

#include "kit/outside_file.h"

namespace question_bank {

PackageZip::~PackageZip() {
    if (zip_) zip_discard(zip_);
}

bool PackageZip::open_file(const char16_t* path) {
    const int fd = kit::open_outside_file(kit::path_bytes(path));
    if (fd < 0) return false;
    int error = 0;
    zip_ = zip_fdopen(fd, ZIP_RDONLY, &error);
    // On success the archive owns the descriptor.
    if (!zip_) ::close(fd);
    return zip_ != nullptr;
}

bool PackageZip::open_bytes(const void* bytes, size_t size) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes, size, 0, &error);
    if (source) {
        zip_ = zip_open_from_source(source, ZIP_RDONLY, &error);
        // The source is freed here only when the open fails, because an opened archive holds it.
        if (!zip_) zip_source_free(source);
    }
    zip_error_fini(&error);
    return zip_ != nullptr;
}

bool PackageZip::has(const char* name) const { return zip_ && zip_name_locate(zip_, name, 0) >= 0; }

EntryRead PackageZip::read(const char* name, size_t limit, std::string& out) const {
    out.clear();
    if (!zip_) return EntryRead::missing;
    const zip_int64_t index = zip_name_locate(zip_, name, 0);
    if (index < 0) return EntryRead::missing;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &stat) != 0) return EntryRead::damaged;
    // When the archive states a size, a large entry is refused here before any bytes are read.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > limit) return EntryRead::too_large;
    zip_file_t* file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
    if (!file) return EntryRead::damaged;
    // The stated size may lie: the reading itself stops at the bound too.
    constexpr size_t piece = 1 << 16;
    EntryRead result = EntryRead::ok;
    for (;;) {
        const size_t at = out.size();
        // The string grows one 64 KiB piece at a time and shrinks back to the bytes actually read.
        // For example, a 100000-byte entry reads 65536 bytes, then 34464, then 0, which ends the
        // loop.
        out.resize(at + piece);
        const zip_int64_t got = zip_fread(file, out.data() + at, piece);
        if (got < 0) {
            result = EntryRead::damaged;
            break;
        }
        out.resize(at + static_cast<size_t>(got));
        if (got == 0) break;
        if (out.size() > limit) {
            result = EntryRead::too_large;
            break;
        }
    }
    zip_fclose(file);
    if (result != EntryRead::ok) out.clear();
    return result;
}

EntryRead expand_zstd(std::string_view in, size_t limit, std::string& out) {
    out.clear();
    ZSTD_DStream* stream = ZSTD_createDStream();
    if (!stream) return EntryRead::damaged;
    ZSTD_initDStream(stream);
    ZSTD_inBuffer input{in.data(), in.size(), 0};
    EntryRead result = EntryRead::ok;
    // Starting at 1 makes the loop run at least once. With empty input, the first call returns a
    // nonzero hint and neither buffer moves, so the result is damaged.
    size_t last = 1;
    // A return of 0 from ZSTD_decompressStream means the frame has ended and is fully flushed. Any
    // other value means more input or output is still due.
    while (input.pos < input.size || last != 0) {
        const size_t at = out.size();
        const size_t piece = ZSTD_DStreamOutSize();
        out.resize(at + piece);
        ZSTD_outBuffer output{out.data() + at, piece, 0};
        const size_t before_in = input.pos;
        last = ZSTD_decompressStream(stream, &output, &input);
        out.resize(at + output.pos);
        if (ZSTD_isError(last)) {
            result = EntryRead::damaged;
            break;
        }
        if (out.size() > limit) {
            result = EntryRead::too_large;
            break;
        }
        // The input ended inside a frame.
        if (output.pos == 0 && input.pos == before_in && last != 0) {
            result = EntryRead::damaged;
            break;
        }
    }
    ZSTD_freeDStream(stream);
    if (result != EntryRead::ok) out.clear();
    return result;
}

}  // namespace question_bank
