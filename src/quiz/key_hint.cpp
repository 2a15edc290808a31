// The game's result waits for a key: the blinking marker in the coin slot
// alone does not say so to a new learner, so a hint stands beside it.
#include "core/assets.h"
#include "core/notice.h"
#include "core/screen.h"
#include "quiz/hub_pieces.h"

namespace quiz {

namespace {

constexpr const char16_t* hint = u"Press any key";
// Over the coin slot, whose plates and marker fill the space beside it.
constexpr int hint_centre_x = 886;
constexpr int hint_top = 444;

}  // namespace

void draw_key_hint() {
    draw_notice(hint_centre_x, core::screen.y_offset + hint_top, hint, core::assets.text_font[0]);
}

}  // namespace quiz
