#include "media_test_support.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <sstream>

#include "core/quiz_state.h"
#include "kit/kit_run.h"
#include "core/shell_state.h"
#include "media/player.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

void MediaTest::write_wav(const std::string& path, int ms) const {
    constexpr uint32_t rate = 8000;
    const uint32_t samples = rate * static_cast<uint32_t>(ms) / 1000;
    std::string wav;
    auto u32 = [&wav](uint32_t v) {
        for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&wav](uint16_t v) {
        wav += static_cast<char>(v & 0xFF);
        wav += static_cast<char>(v >> 8);
    };
    wav += "RIFF";
    u32(36 + samples * 2);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(samples * 2);
    wav.append(samples * 2, '\0');
    folder.write(path, wav);
}

void MediaTest::write_picture(const std::string& path, int w, int h, unsigned rgb) const {
    folder.write(path, "");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, 0xFF000000u | rgb);
    ASSERT_EQ(IMG_SavePNG(s, (folder.path() / path).string().c_str()), 0);
    SDL_FreeSurface(s);
}

void MediaTest::write_junk(const std::string& path) const { folder.write(path, "not a media file at all"); }

void MediaTest::start(int display_w, int display_h) {
    folder.write("system/sys.txt", sys_txt());
    folder.write("questions/animals.txt", sample_questions);
    start_headless_kit(display_w, display_h);
    create_player();
    start_game_headless();
}

void MediaTest::start_playing() {
    start();
    media::state.player_started = 1;
}

void MediaTest::reach_hub() {
    ASSERT_TRUE(run_frames_until([] { return quiz::state.title_picture_counter >= 17; }, 400));
    script_from_next_frame("0 down RETURN\n2 up RETURN\n");
    ASSERT_TRUE(run_frames_until(
        [] {
            const shell::State& s = shell::state;
            return s.scene == 5 && s.menu_screen == 0 && s.scene_frames >= 25 && quiz::state.hub_slide == 16 &&
                   !s.input_blocked;
        },
        300));
}

int MediaTest::shell_frame() { return shell::state.frame_count - 1; }

std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) out.push_back(field);
    return out;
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
        const bool track = f[2].rfind("system/", 0) != 0 && f[2].rfind("img/", 0) != 0;
        if (std::stoi(f[0]) >= from && track) out.push_back(f[2]);
    }
    return out;
}

std::vector<std::string> MediaTest::loaded_pictures(int from) { return loads("LoadGraph", "img", from); }
