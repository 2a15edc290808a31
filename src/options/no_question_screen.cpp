// Menu screen -1: no usable question file was found; the avatar says so for
// 249 frames and the program ends without saving.
#include "core/assets.h"
#include "options/options_state.h"
#include "core/frame_input.h"
#include "options/exit_screen.h"

namespace options {

namespace {

constexpr int last_frame = 250;
constexpr int window_x = 850;
constexpr int window_y = 290;

}  // namespace

int no_question_screen() {
    options::State& o = options::state;
    ++o.no_question_frames;
    core::block_input();
    message_window(o.anchor_dx + window_x, o.anchor_dy + window_y, u"有効な問題ファイルが", u"見つからないので",
                   u"とりあえず終了します・・・", core::assets.text_font[3]);
    return o.no_question_frames >= last_frame ? 1 : 0;
}

}  // namespace options
