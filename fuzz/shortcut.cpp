// Fuzzes shortcut resolution: any bytes as a .lnk file in a media folder,
// resolved into buffers of several sizes. A resolved target is terminated,
// fits its buffer, has slashes only and is the same whatever the buffer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/text16.h"
#include "platform/platform.h"
#include "scratch_file.h"

// liblnk allocates whatever size a corrupt link claims for its location
// block (up to 4 GB) before finding the file too short. Outside the
// sanitizer that is untouched address space and fails fast; under it the
// shadow memory of the block is written, seconds per input. Refusing such
// allocations, as a short system would, keeps the fuzzer on liblnk's own
// failure path.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=64:allocator_may_return_null=1"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path8 = fuzz::write_scratch("bgm/music.lnk", data, size);
    if (path8.empty()) return 0;
    const std::u16string path = kit::from_utf8(path8);
    static char16_t large[4096];
    char16_t small[16];
    const bool resolved = resolve_shortcut(path.c_str(), large, sizeof large / sizeof large[0]);
    const size_t length = kit::length16(large);
    if (resolved != (length > 0) || length >= sizeof large / sizeof large[0]) __builtin_trap();
    for (size_t k = 0; k < length; ++k)
        if (large[k] == u'\\') __builtin_trap();

    const bool fits = resolve_shortcut(path.c_str(), small, sizeof small / sizeof small[0]);
    if (fits != (resolved && length < sizeof small / sizeof small[0])) __builtin_trap();
    if (fits ? std::u16string(small) != std::u16string(large) : small[0] != 0) __builtin_trap();
    return 0;
}
