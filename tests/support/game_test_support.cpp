#include "media/player.h"
#include "core/quiz_state.h"
#include "core/stage_layout.h"
#include "support/game_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "shell/game_reset.h"
#include "core/shell_state.h"
#include "shell/startup.h"

namespace fs = std::filesystem;

RunFolder::RunFolder() : previous_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "reelwise-shell-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    fs::current_path(root_);
}

RunFolder::~RunFolder() {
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

std::string sys_txt(int wrong_wait_frames, int skip_hopeless_third) {
    std::ostringstream s;
    s << "Reelwise Test\n-t\nhttps://example.org/\n\nDEFAULT\n0\n" << skip_hopeless_third << "\n"
      << wrong_wait_frames << "\n0\n0\n";
    return s.str();
}

void start_headless_kit(int display_w, int display_h) {
    DxLib_End();
    kit::RunOptions o;
    o.headless = true;
    o.rasterise = false;
    o.trace_in_memory = true;
    o.seeded = true;
    o.seed = 1;
    o.screen_w = display_w;
    o.screen_h = display_h;
    kit::configure(o);
    reset_game();
}

void start_game_headless() {
    // As the program does: the player and its settings come before start-up.
    create_player();
    ASSERT_EQ(start_up(), 0);
    ASSERT_TRUE(enter_main_loop());
}

bool run_frames(int n) {
    for (int i = 0; i < n; ++i)
        if (!main_loop_frame()) return false;
    return true;
}

bool runs_to_end(int limit) {
    for (int i = 0; i < limit; ++i)
        if (!main_loop_frame()) return true;
    return false;
}

void script_from_next_frame(const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out;
    std::string line;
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
        if (tab == std::string::npos || std::stoi(line.substr(0, tab)) < from_frame) continue;
        const std::string_view rest = std::string_view(line).substr(tab + 1);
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

std::string answer_row_point(int n) {
    const int top = shell::state.extra_h + stage::answer_row_top(n);
    return "700 " + std::to_string(top + stage::answer_row_h / 2);
}

std::string weak_button_point() {
    const int y = shell::state.y_offset + (stage::weak_y0 + stage::weak_y1) / 2;
    return std::to_string((stage::weak_x0 + stage::weak_x1) / 2) + " " + std::to_string(y);
}

std::string answer_row_mark_at(int n) {
    return std::to_string(stage::answer_x0 - quiz::state.panel_extra) + "\t" +
           std::to_string(shell::state.extra_h + stage::answer_row_top(n));
}
