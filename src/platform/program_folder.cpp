// The run folder is the one that holds the program, wherever it is started
// from: a learner who starts it from a menu, a file manager or another
// terminal folder gets the same game.
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/platform.h"

bool enter_program_folder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return false;
    const std::filesystem::path folder = program.parent_path();
    // Only a complete run folder: a program built elsewhere keeps the current folder.
    if (!std::filesystem::is_directory(folder / "system", error)) return false;
    return chdir(folder.c_str()) == 0;
}
