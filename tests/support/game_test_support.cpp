/*
 * Supplies the scenario tests' shared machinery. RunFolder makes a temporary folder the working
 * directory and writes text, fixture copies, one-colour PNGs and silent WAVs into it. The kit is
 * configured headless and seeded with an in-memory trace before the game starts up, and the frame
 * runners step the main loop. Scripted input is rebased onto the shell's frame count, and trace
 * queries filter kit::trace_lines by frame, function name and whole tab-separated fields.
 */
#include "media/player.h"
#include "quiz/quiz_state.h"
#include "core/stage_layout.h"
#include "support/game_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <sstream>

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "shell/game_reset.h"
#include "core/screen.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace fs = std::filesystem;

// previous_ is captured before the working folder changes, so the destructor can return there.
// mkdtemp fills in the XXXXXX of pattern's buffer in place.
RunFolder::RunFolder() : previous_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "reelwise-shell-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    fs::current_path(root_);
}

RunFolder::~RunFolder() {
    // DxLib_End is called before the working folder changes back and the tree is removed. Removal
    // errors land in ignored instead of throwing.
    DxLib_End();
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void RunFolder::write(const std::string& path, std::string_view content) const {
    const fs::path full = root_ / path;
    fs::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

void RunFolder::copy_fixture(const std::string& fixture, const std::string& path) const {
    const fs::path full = root_ / path;
    fs::create_directories(full.parent_path());
    fs::copy_file(fs::path(REELWISE_FIXTURES) / "shell" / fixture, full,
                  fs::copy_options::overwrite_existing);
}

void RunFolder::write_picture(const std::string& path, int w, int h, unsigned rgb) const {
    write(path, "");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    // The alpha byte is forced opaque, so only rgb's low 24 bits matter: 0x4080C0 fills with
    // 0xFF4080C0.
    SDL_FillRect(s, nullptr, 0xFF000000u | rgb);
    ASSERT_EQ(IMG_SavePNG(s, (root_ / path).string().c_str()), 0);
    SDL_FreeSurface(s);
}

void RunFolder::write_wav(const std::string& path, int ms) const {
    constexpr uint32_t rate = 8000;
    // At 8000 Hz, ms = 100 gives 800 samples, which is 1600 bytes of 16-bit data.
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
    // The RIFF size counts the 36 header bytes after this field plus the data. For 100 ms that is
    // 36 + 1600 = 1636.
    u32(36 + samples * 2);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Byte rate is rate × 2 because each mono sample takes 2 bytes. Block align 2 and 16 bits per
    // sample follow.
    u32(rate * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(samples * 2);
    wav.append(samples * 2, '\0');
    write(path, wav);
}

std::string sys_txt(int wrong_wait_frames, int skip_hopeless_third) {
    std::ostringstream s;
    s << "Reelwise Test\n-t\nhttps://example.org/\n\nDEFAULT\n0\n" << skip_hopeless_third << "\n"
      << wrong_wait_frames << "\n0\n0\n";
    return s.str();
}

kit::RunOptions headless_options(int display_w, int display_h) {
    kit::RunOptions o;
    o.headless = true;
    o.trace_in_memory = true;
    o.seeded = true;
    o.seed = 1;
    o.screen_w = display_w;
    o.screen_h = display_h;
    return o;
}

void start_headless_kit(int display_w, int display_h) {
    DxLib_End();
    kit::RunOptions o = headless_options(display_w, display_h);
    // Unlike headless_options alone, this turns rasterise off. The game state is reset only after
    // the kit is configured.
    o.rasterise = false;
    kit::configure(o);
    shell::reset_game();
}

void start_game_headless() {
    // As the program does: the player and its settings come before start-up.
    media::create_player();
    ASSERT_EQ(shell::start_up(), 0);
    ASSERT_TRUE(shell::enter_main_loop());
}

bool run_frames(int n) {
    for (int i = 0; i < n; ++i)
        if (!shell::main_loop_frame()) return false;
    return true;
}

bool runs_to_end(int limit) {
    for (int i = 0; i < limit; ++i)
        if (!shell::main_loop_frame()) return true;
    return false;
}

void script_from_next_frame(const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out;
    std::string line;
    // Frame numbers are rebased on shell::state.frame_count: with a frame_count of 120, "2 up
    // RETURN" becomes "122 up RETURN". Lines without a leading number are dropped, and the rest of
    // each line keeps its leading space.
    const int base = shell::state.frame_count;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        int frame = 0;
        std::string rest;
        if (!(words >> frame)) continue;
        std::getline(words, rest);
        out << base + frame << rest << "\n";
    }
    ASSERT_TRUE(kit::load_input_script(out.str()));
}

namespace {

// `fields` as whole tab-separated fields inside `line` (which starts with a tab).
bool contains_fields(std::string_view line, std::string_view fields) {
    const std::string needle = "\t" + std::string(fields);
    // A hit counts only if it ends at the end of the line or before a tab. Otherwise the search
    // resumes one past it, so "\t1" inside "\t12" is skipped but a later "\t1\t" is still found.
    for (size_t at = line.find(needle); at != std::string_view::npos; at = line.find(needle, at + 1)) {
        const size_t end = at + needle.size();
        if (end == line.size() || line[end] == '\t') return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> trace_matching(std::string_view name, std::initializer_list<std::string_view> fields,
                                        int from_frame) {
    std::vector<std::string> out;
    for (const std::string& line : kit::trace_lines()) {
        const size_t tab = line.find('\t');
        // Lines without a tab are skipped. The text before the first tab is read as the frame with
        // stoi, which throws if it is not numeric.
        if (tab == std::string::npos || std::stoi(line.substr(0, tab)) < from_frame) continue;
        const std::string_view rest = std::string_view(line).substr(tab + 1);
        // The name must be the whole second field: "draw" matches "draw\t…" or a bare "draw", but
        // not "drawx".
        if (rest.substr(0, name.size()) != name || (rest.size() > name.size() && rest[name.size()] != '\t'))
            continue;
        bool all = true;
        for (std::string_view f : fields)
            if (!f.empty() && !contains_fields(rest.substr(name.size()), f)) all = false;
        if (all) out.push_back(line);
    }
    return out;
}

int count_trace(std::string_view name, std::initializer_list<std::string_view> fields, int from_frame) {
    return static_cast<int>(trace_matching(name, fields, from_frame).size());
}

std::vector<int> frames_of(std::string_view name, std::initializer_list<std::string_view> fields, int from) {
    std::vector<int> frames;
    for (const std::string& line : trace_matching(name, fields, from)) {
        const int frame = std::stoi(line.substr(0, line.find('\t')));
        // Repeats of the previous frame are dropped, so a frame with several matching calls
        // appears once.
        if (frames.empty() || frames.back() != frame) frames.push_back(frame);
    }
    return frames;
}

int count_in_frame(std::string_view name, std::string_view fields, int frame) {
    // The count from frame on minus the count from frame + 1 leaves only the calls made at that
    // frame.
    return count_trace(name, fields, frame) - count_trace(name, fields, frame + 1);
}

std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) out.push_back(field);
    return out;
}

std::string trace_argument(const std::string& line, int index) {
    // The inner find skips the frame field and the outer one skips the name, leaving at on the tab
    // before argument 0. If an argument is missing, the result is an empty string.
    size_t at = line.find('\t', line.find('\t') + 1);  // past the frame and the name
    for (int i = 0; i < index && at != std::string::npos; ++i) at = line.find('\t', at + 1);
    if (at == std::string::npos) return {};
    const size_t end = line.find('\t', at + 1);
    return line.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
}

std::string answer_row_point(int n) {
    const int top = core::screen.extra_h + stage::answer_row_top(n);
    return "700 " + std::to_string(top + stage::answer_row_h / 2);
}

std::string weak_button_point() {
    const int y = core::screen.y_offset + (stage::weak_y0 + stage::weak_y1) / 2;
    return std::to_string((stage::weak_x0 + stage::weak_x1) / 2) + " " + std::to_string(y);
}

std::string answer_row_mark_at(int n) {
    return std::to_string(stage::answer_x0 - quiz::state.panel_extra) + "\t" +
           std::to_string(core::screen.extra_h + stage::answer_row_top(n));
}
