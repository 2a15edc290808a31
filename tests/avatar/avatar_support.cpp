#include "avatar_support.h"

#include <filesystem>

#include "core/avatar_state.h"
#include "kit/kit.h"
#include "kit/kit_run.h"
#include "core/question_bank_state.h"
#include "core/quiz_state.h"
#include "core/shell_state.h"
#include "core/slot_state.h"
#include "slot/reels.h"

namespace fs = std::filesystem;

void link_generated_art(const RunFolder& folder, int tips) {
    const fs::path art = fs::path(REELWISE_RUN_DIR) / "system";
    const fs::path system = folder.path() / "system";
    fs::create_directories(system / "talk");
    for (const fs::directory_entry& e : fs::directory_iterator(art)) {
        const fs::path name = e.path().filename();
        if (!e.is_regular_file() || name == "sys.txt") continue;
        fs::create_symlink(e.path(), system / name);
    }
    for (int i = 1; i <= tips; ++i)
        fs::create_symlink(art / "talk" / "tips1.png", system / "talk" / ("tips" + std::to_string(i) + ".png"));
}

void AvatarGame::SetUp() {
    folder.write("system/sys.txt", sys_txt());
    folder.write("questions/animals.txt", sample_questions);
    link_generated_art(folder, 3);
    start_headless_kit();
    if (rasterise()) {
        DxLib_End();
        kit::RunOptions o = kit::run_options();
        o.rasterise = true;
        kit::configure(o);
    }
    start_game_headless();
    slot::state.coins = 100;  // no free coins drop in: their clinks are the burst's sound too
    shell::state.scene = 5;
    enter_scene(5);
    ASSERT_TRUE(settle_hub());
}

void AvatarGame::tap(const std::string& key, int hold) {
    script_from_next_frame("0 down " + key + "\n" + std::to_string(hold) + " up " + key + "\n");
}

bool AvatarGame::settle_hub() {
    return run_frames_until(
        [] {
            const shell::State& s = shell::state;
            return s.scene == 5 && s.menu_screen == 0 && s.scene_frames >= 25 && !s.input_blocked;
        },
        300);
}

bool AvatarGame::question_ready() {
    return run_frames_until(
        [] {
            const shell::State& s = shell::state;
            return s.scene <= 2 && quiz::state.question_state == 2 && s.scene_frames >= 25 && !s.input_blocked &&
                   s.wrong_wait == 0 && !s.answer_pending;
        },
        300);
}

void AvatarGame::start_game_by_key() {
    tap("1");
    ASSERT_TRUE(run_frames_until([] { return shell::state.scene == 0; }, 100));
    ASSERT_TRUE(question_ready());
}

void AvatarGame::answer(bool right, bool quick) {
    question_bank::state.quick_limit = quick ? 1000000 : -1;
    const int correct = question_bank::state.correct_choice;
    tap(std::to_string(right ? correct : correct % 4 + 1));
    ASSERT_TRUE(run_frames(3));
}

void AvatarGame::hold_still(double x, int facing) {
    avatar::State& a = avatar::state;
    a.avatar_x = x;
    a.avatar_pose.facing = facing;
    a.avatar_state = avatar::action::idle;
    a.idle_timer = -1000000;
    a.correct_cheer = 0;
}

void AvatarGame::uniform_strips(int s0, int s1, int s2) {
    slot::State& m = slot::state;
    const int symbol[] = {s0, s1, s2};
    for (int r = 0; r < slot::reel_count; ++r)
        for (int& cell : m.reel_strip[r]) cell = symbol[r];
    m.strips_built = 1;
}

void AvatarGame::click(int x, int y, int hold) {
    script_from_next_frame("0 move " + std::to_string(x) + " " + std::to_string(y) + "\n0 press\n" +
                           std::to_string(hold) + " release\n");
}

std::vector<int> frames_of(std::string_view name, std::initializer_list<std::string_view> fields, int from) {
    std::vector<int> frames;
    for (const std::string& line : trace_matching(name, fields, from)) {
        const int frame = std::stoi(line.substr(0, line.find('\t')));
        if (frames.empty() || frames.back() != frame) frames.push_back(frame);
    }
    return frames;
}

std::string trace_argument(const std::string& line, int index) {
    size_t at = line.find('\t', line.find('\t') + 1);  // past the frame and the name
    for (int i = 0; i < index && at != std::string::npos; ++i) at = line.find('\t', at + 1);
    if (at == std::string::npos) return {};
    const size_t end = line.find('\t', at + 1);
    return line.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
}
