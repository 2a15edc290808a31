#include "scenario_support.h"

#include "core/quiz_state.h"
#include "core/shell_state.h"

void Scenario::start(const std::string& settings, int display_w, int display_h) {
    folder.write("system/sys.txt", settings);
    folder.write("questions/animals.txt", sample_questions);
    for (const char* picture : {"hazimerogo", "seikaiwaku", "close", "mousescr"})
        folder.copy_fixture("tip.png", std::string("system/") + picture + ".png");
    start_headless_kit(display_w, display_h);
    start_game_headless();
}

void Scenario::tap(const std::string& key, int hold) {
    script_from_next_frame("0 down " + key + "\n" + std::to_string(hold) + " up " + key + "\n");
}

void Scenario::reach_hub() {
    ASSERT_TRUE(run_frames_until([] { return quiz::state.title_picture_counter >= 17; }, 400));
    tap("RETURN");
    ASSERT_TRUE(run_frames_until([] { return shell::state.scene == 5; }, 40));
}

bool Scenario::settle_hub() {
    return run_frames_until(
        [] {
            const shell::State& s = shell::state;
            return s.scene == 5 && s.menu_screen == 0 && s.scene_frames >= 25 &&
                   quiz::state.hub_slide == 16 && !s.input_blocked;
        },
        200);
}
