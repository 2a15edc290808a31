/*
 * Writes the scenario's run folder (sys.txt, one question file, one fixture picture under four
 * system names), then starts the kit headless and the game.
 */
#include "scenario_support.h"

#include "quiz/quiz_state.h"

void Scenario::start(const std::string& settings, int display_w, int display_h) {
    folder.write("system/sys.txt", settings);
    folder.write("questions/animals.txt", sample_questions);
    for (const char* picture : {"hazimerogo", "seikaiwaku", "close", "mousescr"})
        folder.copy_fixture("tip.png", std::string("system/") + picture + ".png");
    start_headless_kit(display_w, display_h);
    start_game_headless();
}
