// Fuzzes the replay-script reader (--input): any bytes as the script file.
// The check before start-up and the loading agree, and every event of a
// good script can be applied to the input layer.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/kit_run.h"
#include "scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::write_scratch("replay.txt", data, size);
    if (path.empty()) return 0;
    const std::string problem = kit::input_script_problem(path);
    if (!problem.empty() && problem.rfind(path + ":", 0) != 0) __builtin_trap();

    const std::string text(reinterpret_cast<const char*>(data), size);
    if (kit::load_input_script(text) != problem.empty()) __builtin_trap();
    kit::begin_frame(INT_MAX);
    // A fresh run: no events left over for the next input.
    kit::configure(kit::RunOptions{});
    return 0;
}
