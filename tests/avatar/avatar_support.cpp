/*
 * Builds the fixture the avatar tests share: a run folder with its own sys.txt, sample questions
 * and links to the generated art, then a headless game placed in scene 5 and settled there.
 * hold_still only overwrites avatar state that the following frames read.
 */
#include "avatar_support.h"

#include <filesystem>

#include "avatar/avatar_state.h"
#include "kit/kit.h"
#include "kit/kit_run.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/scene_state.h"
#include "slot/slot_state.h"
#include "slot/reels.h"

namespace fs = std::filesystem;

void link_generated_art(const RunFolder& folder, int tips) {
    const fs::path art = fs::path(REELWISE_RUN_DIR) / "system";
    const fs::path system = folder.path() / "system";
    fs::create_directories(system / "talk");
    for (const fs::directory_entry& e : fs::directory_iterator(art)) {
        const fs::path name = e.path().filename();
        // Only regular files are linked, so the talk/ folder is skipped and the sys.txt written by
        // SetUp is kept.
        if (!e.is_regular_file() || name == "sys.txt") continue;
        fs::create_symlink(e.path(), system / name);
    }
    // Every card links to tips1.png; with tips 3 the folder holds tips1..tips3, all one picture.
    for (int i = 1; i <= tips; ++i)
        fs::create_symlink(art / "talk" / "tips1.png", system / "talk" / ("tips" + std::to_string(i) + ".png"));
}

void AvatarGame::SetUp() {
    folder.write("system/sys.txt", sys_txt());
    folder.write("questions/animals.txt", sample_questions);
    link_generated_art(folder, 3);
    start_headless_kit();
    // The kit starts headless, then restarts with rasterise on only when a subclass asks for it.
    if (rasterise()) {
        DxLib_End();
        kit::RunOptions o = kit::run_options();
        o.rasterise = true;
        kit::configure(o);
    }
    start_game_headless();
    slot::state.coins = 100;  // no free coins drop in: their clinks are the burst's sound too
    core::scene_state.scene = 5;
    slot::enter_scene(5);
    ASSERT_TRUE(settle_hub());
}

void AvatarGame::hold_still(double x, int facing) {
    avatar::State& a = avatar::state;
    a.avatar_x = x;
    a.avatar_pose.facing = facing;
    a.avatar_state = avatar::action::idle;
    // Far below the 80 a test sets to force the next choice, so none comes during a test.
    a.idle_timer = -1000000;
    a.correct_cheer = 0;
}
