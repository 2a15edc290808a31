// Fuzzes the reading of system/sys.txt: any bytes as the settings file,
// read from the working folder as at start-up. Every text stays within its
// field and every number within the range the game draws with.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/sys_settings.h"
#include "kit/kit.h"
#include "scratch_file.h"

namespace {

template <size_t N>
bool terminated(const FixedText<N>& text) {
    return text.size() < N;
}

bool known_charset(int charset) {
    for (int c : {DX_CHARSET_DEFAULT, DX_CHARSET_SHFTJIS, DX_CHARSET_HANGEUL, DX_CHARSET_BIG5, DX_CHARSET_GB2312})
        if (charset == c) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool entered = chdir(fuzz::scratch_folder().root().c_str()) == 0;
    if (!entered) std::abort();
    if (fuzz::write_scratch("system/sys.txt", data, size).empty()) return 0;
    core::settings = core::Settings{};
    core::read_settings();

    if (!terminated(core::settings.title_text) || !terminated(core::settings.version_suffix) || !terminated(core::settings.web_address) ||
        !terminated(core::settings.font_name))
        __builtin_trap();
    if (core::settings.settings_incomplete == 0 && (core::settings.title_text.empty() || core::settings.version_suffix.empty() || core::settings.web_address.empty()))
        __builtin_trap();
    if (!known_charset(core::settings.font_charset)) __builtin_trap();
    if (core::settings.wrong_wait_frames < 0 || core::settings.wrong_wait_frames > 300) __builtin_trap();
    for (int c : {core::settings.backdrop_r, core::settings.backdrop_g, core::settings.backdrop_b})
        if (c < 0 || c > 255) __builtin_trap();
    return 0;
}
