// The command-line options that make a run observable and reproducible.
#pragma once

#include <string>

#include "kit/kit_run.h"

namespace shell {

struct CommandLine {
    kit::RunOptions run;
    int frames = 0;        // --frames: end after this many main-loop frames (0 = no limit)
    bool ok = true;
    std::string error;     // what was wrong when !ok
    std::string answer;    // --help or --version: printed instead of a run
};

// The usage line and every option with what it does, one line each.
std::string usage_text();

// Reads the options and checks the files they name: the --input script must
// read and parse, the --trace and --shot files must be writable.
CommandLine parse_command_line(int argc, const char* const* argv);

}  // namespace shell
