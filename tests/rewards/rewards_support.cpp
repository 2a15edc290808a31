#include "rewards_support.h"

#include <filesystem>
#include <set>

#include "core/question_bank_state.h"
#include "core/quiz_state.h"
#include "core/shell_state.h"
#include "core/slot_state.h"
#include "kit/kit_run.h"
#include "slot/reels.h"

namespace fs = std::filesystem;

void Rewards::start(int sets, int tips, const std::string& settings) {
    const fs::path art = fs::path(REELWISE_RUN_DIR) / "system";
    const fs::path system = folder.path() / "system";
    fs::remove_all(system);
    fs::create_directories(system / "talk");
    for (const fs::directory_entry& e : fs::directory_iterator(art))
        if (e.is_regular_file() && e.path().extension() != ".txt" && e.path().extension() != ".dat")
            fs::create_symlink(e.path(), system / e.path().filename());
    for (int i = 1; i <= tips; ++i) {
        const std::string name = "tips" + std::to_string(i) + ".png";
        fs::create_symlink(art / "talk" / name, system / "talk" / name);
    }
    folder.write("system/sys.txt", settings);
    for (int i = 1; i <= sets; ++i) {
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        folder.write("questions/set" + n + ".txt", sample_questions);
    }
    start_headless_kit(1920, 1200);
    start_game_headless();
    yo = shell::state.y_offset;
    shell::state.window_mode = 0;
    shell::state.scene = 5;
    enter_scene(5);
    ASSERT_TRUE(settle_hub());
}

void Rewards::tap(const std::string& key, int hold) {
    script_from_next_frame("0 down " + key + "\n" + std::to_string(hold) + " up " + key + "\n");
}

void Rewards::click(int x, int y, int hold) {
    script_from_next_frame("0 move " + std::to_string(x) + " " + std::to_string(y) + "\n0 press\n" +
                           std::to_string(hold) + " release\n");
}

bool Rewards::settle_hub() {
    return run_frames_until(
        [] {
            const shell::State& s = shell::state;
            return s.scene == 5 && s.menu_screen == 0 && s.scene_frames >= 25 && quiz::state.hub_slide == 16 &&
                   !s.input_blocked;
        },
        400);
}

bool Rewards::question_ready() {
    return run_frames_until(
        [] {
            const shell::State& s = shell::state;
            return s.scene <= 2 && quiz::state.question_state == 2 && s.scene_frames >= 25 && !s.input_blocked &&
                   s.wrong_wait == 0 && !s.answer_pending;
        },
        400);
}

void Rewards::start_game_by_key() {
    tap("1");
    ASSERT_TRUE(run_frames_until([] { return shell::state.scene == 0; }, 100));
    ASSERT_TRUE(question_ready());
}

void Rewards::answer(bool right) {
    question_bank::state.quick_limit = -1;
    const int correct = question_bank::state.correct_choice;
    tap(std::to_string(right ? correct : correct % 4 + 1));
    ASSERT_TRUE(run_frames(3));
}

void Rewards::answer_many(int n, bool right) {
    for (int i = 0; i < n; ++i) {
        if (shell::state.scene == 3) leave_result();
        if (shell::state.scene == 5) start_game_by_key();
        ASSERT_TRUE(question_ready());
        answer(right);
    }
}

void Rewards::leave_result() {
    ASSERT_TRUE(run_frames_until(
        [] {
            const shell::State& s = shell::state;
            return s.scene == 3 && !s.input_blocked && quiz::state.panel_slide <= 0;
        },
        400));
    tap("RETURN");
    ASSERT_TRUE(settle_hub());
}

int Rewards::frame() { return kit::current_frame(); }

std::vector<int> frames_with(std::string_view name, std::initializer_list<std::string_view> fields, int from) {
    std::set<int> frames;
    for (const std::string& line : trace_matching(name, fields, from)) frames.insert(std::stoi(line));
    return {frames.begin(), frames.end()};
}
