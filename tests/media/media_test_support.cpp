/*
 * Starts the game headless from a run folder that holds a settings text and a question file, and
 * reads the kit's trace for the media files the player asked to load. Trace lines are
 * tab-separated, with the frame number first, the call name second and the path third.
 */
#include "media_test_support.h"

#include "quiz/quiz_state.h"
#include "kit/kit_run.h"
#include "media/player.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

void MediaTest::write_junk(const std::string& path) const { folder.write(path, "not a media file at all"); }

void MediaTest::start(int display_w, int display_h) {
    // Both files are written before the kit and the game start, because start-up reads the run
    // folder.
    folder.write("system/sys.txt", sys_txt());
    folder.write("questions/animals.txt", sample_questions);
    start_headless_kit(display_w, display_h);
    start_game_headless();
}

void MediaTest::start_playing() {
    start();
    // Set after start(), so the player runs from the next frame on.
    media::state.player_started = 1;
}

namespace {

// The path argument of each load of a file under `prefix`.
std::vector<std::string> loads(std::string_view name, const std::string& prefix, int from) {
    std::vector<std::string> out;
    for (const std::string& line : trace_matching(name, {}, from)) {
        const std::vector<std::string> f = fields_of(line);
        if (f.size() > 2 && f[2].rfind(prefix, 0) == 0) out.push_back(f[2]);
    }
    return out;
}

}  // namespace

std::vector<std::string> MediaTest::loaded_tracks(int from) {
    std::vector<std::string> out;
    for (const std::string& line : kit::trace_lines()) {
        if (line.find("\tLoadSoundMem\t") == std::string::npos && line.find("\tLoadGraph\t") == std::string::npos)
            continue;
        const std::vector<std::string> f = fields_of(line);
        // A LoadGraph of a path outside system/ and img/ counts as a track load too. The default
        // from of -1 takes every frame.
        const bool track = f[2].rfind("system/", 0) != 0 && f[2].rfind("img/", 0) != 0;
        if (std::stoi(f[0]) >= from && track) out.push_back(f[2]);
    }
    return out;
}

std::vector<std::string> MediaTest::loaded_pictures(int from) { return loads("LoadGraph", "img", from); }
