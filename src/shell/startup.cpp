// The entry point and the start-up sequence: display size, settings, save
// file, the kit, assets, media libraries and the question bank, then the main
// loop; afterwards the text-file error screen or a plain shutdown.
#include "shell/startup.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "avatar/avatar.h"
#include "history/history.h"
#include "kit/kit.h"
#include "kit/kit_run.h"
#include "media/media_library.h"
#include "media/player.h"
#include "options/exit_screen.h"
#include "options/options_screen.h"
#include "options/options_state.h"
#include "options/save_file.h"
#include "options/set_weight_names.h"
#include "platform/platform.h"
#include "question_bank/question_bank.h"
#include "quiz/quiz_state.h"
#include "quiz/question_screen.h"
#include "core/assets.h"
#include "core/input.h"
#include "shell/command_line.h"
#include "shell/main_loop.h"
#include "shell/scenes.h"
#include "core/screen.h"
#include "core/scene_state.h"
#include "core/sys_settings.h"
#include "core/window_form.h"
#include "shell/shell_state.h"
#include "shell/window.h"

namespace shell {

namespace {

constexpr int icon_id = 101;
constexpr int colour_bits = 16;
constexpr int refresh_rate = 60;
constexpr int min_texture_side = 1000;
constexpr int max_error_flips = 4;


// The goodbye has been said and saved by now; nothing is left to wait for.
int shut_down() {
    DxLib_End();
    return 0;
}

int shut_down_with_error_screen() {
    // A frame the pacing skips is never shown: the message is drawn again
    // until one frame with it reaches the window.
    const long long drawn = kit::pacing_stats().drawn;
    for (int tries = 0; tries < max_error_flips && kit::pacing_stats().drawn == drawn; ++tries) {
        show_text_file_error();
        ScreenFlip();
    }
    WaitKey();
    DxLib_End();
    return 0;
}

bool texture_size_enough() {
    int w = 0;
    int h = 0;
    GetMaxTextureSize(&w, &h);
    return w >= min_texture_side && h >= min_texture_side;
}

// The display went away under the game: the progress is saved as on a
// window close, and the terminal says whether it was.
void save_as_the_display_goes() {
    const options::SaveOnClose saved = options::save_on_close();
    const bool on_disk = saved == options::SaveOnClose::saved || saved == options::SaveOnClose::not_needed;
    std::fputs(on_disk ? "reelwise: the progress is saved\n" : "reelwise: the progress could not be saved\n", stderr);
}

int run_program() {
    media::create_player();
    if (start_up() < 0) return -1;
    if (texture_size_enough() && run_main_loop() == 0) return shut_down();
    return shut_down_with_error_screen();
}

void configure_kit() {
    SetWindowIconID(icon_id);
    SetMainWindowText(u"NOW LOADING...");
    ChangeWindowMode(TRUE);
    SetHookWinProc(window_hook);
    kit::on_touch(on_touch_contact);
    SetGraphMode(core::screen.screen_w, core::screen.screen_h, colour_bits, refresh_rate);
    SetAlwaysRunFlag(TRUE);
}

// Paths given on the command line name files from where the program was
// started, before it moves to its own folder.
void make_paths_absolute(kit::RunOptions& run) {
    auto absolute = [](std::string& path) {
        std::error_code error;
        if (!path.empty()) path = std::filesystem::absolute(path, error).string();
    };
    absolute(run.input_path);
    absolute(run.trace_path);
    for (auto& shot : run.shots) absolute(shot.second);
}

}  // namespace

int reelwise_main(int argc, char** argv) {
    CommandLine c = parse_command_line(argc, argv);
    if (!c.ok) {
        std::fprintf(stderr, "reelwise: %s\n%s", c.error.c_str(), usage_text().c_str());
        return 2;
    }
    if (!c.answer.empty()) {
        std::fputs(c.answer.c_str(), stdout);
        return 0;
    }
    make_paths_absolute(c.run);
    if (!c.export_history.empty()) {
        std::error_code error;
        const std::string csv = std::filesystem::absolute(c.export_history, error).string();
        enter_run_folder();
        return history::export_history(csv);
    }
    kit::configure(c.run);
    shell::state.frame_limit = c.frames;
    enter_run_folder();
    const int result = run_program();
    history::close_history();
    // A trace asked for but not written whole is a failed run, not a quiet one.
    return kit::trace_lost() ? 2 : result;
}

int start_up() {
    shell::State& s = shell::state;
    compute_screen_size();
    core::read_settings();

    options::set_save_defaults();
    options::look_up_effect_volume();
    options::read_main_save();
    history::open_history();
    core::request_window_form(core::window_form.saved_window_mode);

    configure_kit();
    if (DxLib_Init() == -1) return -1;
    kit::on_display_lost(save_as_the_display_goes);
    SetMouseDispFlag(TRUE);
    SetDrawScreen(DX_SCREEN_BACK);
    s.frame_ms = measure_frame_interval();

    SetDrawMode(DX_DRAWMODE_BILINEAR);
    SetUsePremulAlphaConvertLoad(TRUE);
    SetFontCacheUsePremulAlphaFlag(TRUE);
    SetDrawBlendMode(DX_BLENDMODE_PMA_ALPHA, 255);
    init_scales();
    quiz::make_question_canvases();
    question_bank::clear_review_queue();

    register_hit_screens();
    load_assets(quiz::state.text_style);
    avatar::fit_wardrobe_to_assets();
    SetCreateSoundDataType(DX_SOUNDDATATYPE_MEMPRESS);
    media::build_track_library();
    media::build_picture_library();
    media::apply_play_modes();
    question_bank::load_question_bank();
    options::apply_set_weight_names();
    if (question_bank::state.bank.set_count == 0) core::set_menu_screen(menu::no_questions);
    // The effects loaded above take the volume the save file set.
    set_effect_volume(core::assets.effect_volume);
    return 0;
}

}  // namespace shell
