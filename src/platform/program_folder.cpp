// The run folder is found from the program, wherever it is started from: a
// learner who starts it from a menu, a file manager or another terminal
// folder gets the same game.
//
// A program beside system/ (a build's run folder, an unpacked copy) runs
// there. An installed program finds its data in share/reelwise beside its
// bin folder, which the learner cannot write; it runs in a folder of the
// learner's own instead, whose system/ links to the installed pictures,
// sounds and settings beside the learner's save files.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// The installed data, relative to the folder that holds the installed program.
constexpr const char* data_from_program = REELWISE_DATA_FROM_PROGRAM;
constexpr const char* folder_name = "reelwise";
// The learner's own media and questions, seeded from the installed samples.
constexpr const char* sample_folders[] = {"questions", "bgm", "img"};

// $XDG_DATA_HOME/reelwise, or ~/.local/share/reelwise when that is unset
// (or relative, which the base directory rules say to ignore).
fs::path learner_folder() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home && data_home[0] == '/') return fs::path(data_home) / folder_name;
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || home[0] != '/') return {};
    return fs::path(home) / ".local/share" / folder_name;
}

// The first start copies the samples: the learner's own to change or delete.
// A start cut short copies what is still missing the next time.
void seed_samples(const fs::path& data, const fs::path& own) {
    std::error_code error;
    for (const char* name : sample_folders) {
        fs::copy(data / name, own / name, fs::copy_options::recursive | fs::copy_options::skip_existing, error);
        fs::create_directories(own / name, error);
    }
}

// Every installed file of system/ is linked from the learner's system/,
// renewed at each start so that the links follow the installed program; a
// file or folder the learner put there in place of a link wins.
void link_system_files(const fs::path& data, const fs::path& own) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(data / "system", error)) {
        const fs::path link = own / "system" / entry.path().filename();
        const fs::file_status status = fs::symlink_status(link, error);
        if (fs::is_symlink(status)) {
            if (fs::read_symlink(link, error) == entry.path()) continue;
            fs::remove(link, error);
        } else if (fs::exists(status)) {
            continue;
        }
        fs::create_symlink(entry.path(), link, error);
    }
}

bool prepare_learner_folder(const fs::path& data, const fs::path& own) {
    std::error_code error;
    if (!fs::is_directory(own / "system", error)) {
        fs::create_directories(own, error);
        seed_samples(data, own);
        // Made last: its presence marks a folder whose samples are all in.
        fs::create_directory(own / "system", error);
    }
    link_system_files(data, own);
    return fs::is_directory(own / "system", error);
}

}  // namespace

bool enter_run_folder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return false;
    const fs::path folder = program.parent_path();
    if (fs::is_directory(folder / "system", error)) return chdir(folder.c_str()) == 0;

    const fs::path data = fs::weakly_canonical(folder / data_from_program, error);
    // Only a complete installation: a program built elsewhere keeps the current folder.
    if (error || !fs::is_directory(data / "system", error)) return false;
    const fs::path own = learner_folder();
    if (!own.empty() && prepare_learner_folder(data, own)) return chdir(own.c_str()) == 0;
    // Without a folder of the learner's own the game plays from the installed
    // data; its saves fail, and the exit screen says so.
    return chdir(data.c_str()) == 0;
}
