/*
 * Prepares the quiz tests' run folder and starts the game on it. write_quiz_assets puts
 * placeholder pictures of fixed sizes and four sounds under system/. start boots the kit and the
 * game headless and switches to windowed mode. to_question moves a started game from the hub into
 * its first question. font_label reads the kit's trace to find a font handle. Tests write the
 * folder before calling start.
 */
#include "quiz_test_support.h"

#include "kit/kit.h"
#include "kit/kit_run.h"
#include "quiz/quiz_state.h"
#include "core/codes.h"
#include "core/scene_state.h"
#include "core/window_form.h"
#include "slot/payout.h"
#include "support/game_test_support.h"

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
    // Each picture is written at the size listed, so any code that reads a picture's dimensions
    // sees exactly these numbers.
    for (const auto& p : pictures) folder.write_picture(p.name, p.w, p.h);
    for (const char* sound : {"system/key1.wav", "system/key2.wav", "system/key3.wav", "system/cca.wav"})
        folder.write_wav(sound);
}

void QuizTest::start(int display_w, int display_h) {
    start_headless_kit(display_w, display_h);
    start_game_headless();
    core::window_form.window_mode = window_mode::windowed;
}

void QuizTest::to_question() {
    // The scene is set to the hub before slot::start_game is called, so the game starts from the
    // hub.
    core::scene_state.scene = scene_code::hub;
    slot::start_game();
    ASSERT_TRUE(question_ready());
}

std::string QuizTest::font_label(int size, int type) {
    std::string label = "-1";
    // Every trace line is checked and a later match replaces an earlier one, so a font made again
    // with the same size and type gives its newest label; "-1" comes back when nothing matched.
    for (const std::string& line : kit::trace_lines()) {
        const std::vector<std::string> f = fields_of(line);
        // Field 1 is the call's name, field 3 the size and field 5 the type, and the last field is
        // the label; the size check keeps the read of index 5 in range.
        if (f.size() > 5 && f[1] == "CreateFontToHandle" && f[3] == std::to_string(size) && f[5] == std::to_string(type))
            label = f.back();
    }
    return label;
}

