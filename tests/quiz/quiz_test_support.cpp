#include "quiz_test_support.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "core/media_state.h"
#include "core/question_bank_state.h"
#include "core/quiz_state.h"
#include "shell/game_reset.h"
#include "shell/main_loop.h"
#include "core/shell_state.h"
#include "shell/startup.h"
#include "slot/payout.h"
#include "support/game_test_support.h"

namespace fs = std::filesystem;

void QuizTest::SetUp() {
    previous_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "reelwise-quiz-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    fs::current_path(root_);
}

void QuizTest::TearDown() {
    DxLib_End();
    kit::configure(kit::RunOptions{});
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void QuizTest::write(const std::string& path, std::string_view content) const {
    const fs::path full = root_ / path;
    fs::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

void QuizTest::write_picture(const std::string& path, int w, int h) const {
    const fs::path full = root_ / path;
    fs::create_directories(full.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, 0xFF4080C0u);
    ASSERT_EQ(IMG_SavePNG(s, full.string().c_str()), 0);
    SDL_FreeSurface(s);
}

void QuizTest::write_sound(const std::string& path) const {
    constexpr uint32_t rate = 22050;
    constexpr uint32_t samples = 2205;
    std::string wav;
    auto u32 = [&wav](uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto u16 = [&wav](uint16_t v) { wav += static_cast<char>(v & 0xFF); wav += static_cast<char>(v >> 8); };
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
    write(path, wav);
}

void QuizTest::write_quiz_assets() const {
    const struct {
        const char* name;
        int w, h;
    } pictures[] = {
        {"system/seikaiwaku.png", 458, 42},   {"system/ascreen01a.png", 707, 194},
        {"system/repeat.png", 440, 80},       {"system/menupad01.png", 160, 380},
        {"system/presentmini.png", 540, 90},  {"system/kaigyouwakutuki.png", 200, 48},
        {"system/blackmatflashx3.png", 960, 136}, {"system/extbutton.png", 420, 60},
        {"system/osekkai01.png", 1920, 544},  {"system/yattane.png", 3400, 340},
        {"system/winwin.png", 60, 20},        {"system/soukoua.png", 120, 40},
        {"system/soukouaS.png", 120, 40},     {"system/icon16x16.png", 16, 16},
        {"system/singingbar.png", 20, 190},   {"system/vlmemb.png", 34, 34},
    };
    for (const auto& p : pictures) write_picture(p.name, p.w, p.h);
    for (const char* sound : {"system/key1.wav", "system/key2.wav", "system/key3.wav", "system/cca.wav"})
        write_sound(sound);
}

void QuizTest::start(int display_w, int display_h) {
    start_headless_kit(display_w, display_h);
    start_game_headless();
    shell::state.window_mode = 0;
}

bool QuizTest::run_frames(int n) { return ::run_frames(n); }

bool QuizTest::until_question_ready(int limit) {
    const shell::State& s = shell::state;
    for (int i = 0; i < limit; ++i) {
        if (s.scene <= 2 && quiz::state.question_state == 2 && s.scene_frames >= 25 && !media::state.media_loading &&
            s.wrong_wait == 0 && !s.input_blocked)
            return true;
        if (!main_loop_frame()) return false;
    }
    return false;
}

void QuizTest::to_question() {
    shell::state.scene = 5;
    start_game();
    ASSERT_TRUE(until_question_ready());
}

void QuizTest::script(const std::string& lines) { script_from_next_frame(lines); }

std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) out.push_back(field);
    return out;
}

std::string QuizTest::font_label(int size, int type) {
    std::string label = "-1";
    for (const std::string& line : kit::trace_lines()) {
        const std::vector<std::string> f = fields_of(line);
        if (f.size() > 5 && f[1] == "CreateFontToHandle" && f[3] == std::to_string(size) && f[5] == std::to_string(type))
            label = f.back();
    }
    return label;
}

std::vector<std::string> QuizTest::trace(std::string_view name, std::initializer_list<std::string_view> fields,
                                         int from) {
    return trace_matching(name, fields, from);
}

int QuizTest::frame() { return kit::current_frame(); }
