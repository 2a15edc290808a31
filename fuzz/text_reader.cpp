// Fuzzes the kit's text-file reader: any bytes as a file, read line by line
// with small and large buffers. A line never overruns its buffer, is always
// terminated, and the reader always comes to an end.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/text16.h"

namespace {

// One scratch file for the whole run, removed when the fuzzer exits.
struct ScratchFile {
    std::string path = "/tmp/rw_fuzz_text_XXXXXX";
    ScratchFile() {
        const int fd = mkstemp(path.data());
        if (fd < 0) std::abort();
        close(fd);
    }
    ~ScratchFile() { unlink(path.c_str()); }
};

const std::string& scratch_file() {
    static const ScratchFile scratch;
    return scratch.path;
}

void read_all(const std::u16string& path, int n, size_t input_size) {
    const int file = FileRead_open(path.c_str());
    if (file <= 0) std::abort();
    std::vector<char16_t> buffer(static_cast<size_t>(n) + 1, u'#');
    size_t lines = 0;
    int count = 0;
    while ((count = FileRead_gets(buffer.data(), n, file)) >= 0) {
        if (count >= n || buffer[static_cast<size_t>(count)] != 0) std::abort();
        if (count > 0 && buffer[static_cast<size_t>(count) - 1] >= 0xD800 &&
            buffer[static_cast<size_t>(count) - 1] <= 0xDBFF)
            std::abort();  // a surrogate pair was split
        // Each call moves on by at least one unit or one line feed, unless
        // the buffer is too small for the next character.
        if (++lines > 2 * input_size + 2) std::abort();
    }
    if (FileRead_eof(file) != 1 || FileRead_close(file) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* out = std::fopen(scratch_file().c_str(), "wb");
    if (!out) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    const std::u16string path = kit::from_utf8(scratch_file());
    for (int n : {3, 4, 250}) read_all(path, n, size);
    return 0;
}
