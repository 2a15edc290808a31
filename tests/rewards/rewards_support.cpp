/*
 * Builds a fresh run folder on each start: it links the generated art except .txt and .dat files
 * and the first `tips` tip cards, writes the settings and `sets` copies of the sample questions,
 * then boots the game headless at 1920 x 1200 and brings it to scene 5 at rest. answer_many keeps
 * answers coming by leaving scene 3 and starting a game from scene 5 whenever one has ended.
 */
#include "rewards_support.h"

#include <filesystem>

#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/screen.h"
#include "core/scene_state.h"
#include "core/window_form.h"
#include "slot/slot_state.h"
#include "kit/kit_run.h"
#include "slot/reels.h"

namespace fs = std::filesystem;

void Rewards::start(int sets, int tips, const std::string& settings) {
    const fs::path art = fs::path(REELWISE_RUN_DIR) / "system";
    const fs::path system = folder.path() / "system";
    // Cleared first, since start may run more than once in one test and create_symlink fails on an
    // existing link.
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
    yo = core::screen.y_offset;
    core::window_form.window_mode = 0;
    core::scene_state.scene = 5;
    slot::enter_scene(5);
    ASSERT_TRUE(settle_hub());
}

void Rewards::answer_many(int n, bool right) {
    for (int i = 0; i < n; ++i) {
        if (core::scene_state.scene == 3) leave_result();
        if (core::scene_state.scene == 5) start_game_by_key();
        ASSERT_TRUE(question_ready());
        answer(right);
    }
}
