// Menu screen 88: the interface slides away so the learner can watch the
// video or picture behind it, until a key or a click.
#include "avatar/avatar_state.h"
#include "quiz/hub_pieces.h"
#include "quiz/quiz_state.h"
#include "core/input.h"
#include "core/frame_input.h"
#include "core/stage_cover.h"

namespace quiz {

namespace {

constexpr int fully_hidden = 20;
// Keys are ignored for the first 12 frames so the opening press cannot close it.
constexpr int accepts_keys_after = 11;

}  // namespace

int run_view_toggle() {
    quiz::State& q = quiz::state;
    core::block_input();
    if (!q.view_toggle_closing) {
        core::hide_interface();
        if (q.view_toggle_counter < fully_hidden) ++q.view_toggle_counter;
        if (q.view_toggle_counter > 0) core::cover_stage();
        hit_test(hit_screen::plain);
        if ((any_answer_key() || core::frame_input.hit_code == hit::outside) && q.view_toggle_counter > accepts_keys_after) {
            request_key_click(1);
            q.view_toggle_closing = 1;
        }
        return 0;
    }
    core::show_interface();
    if (--q.view_toggle_counter > 1) return 0;
    q.next_page_marker = 0;
    q.view_toggle_counter = 0;
    q.view_toggle_closing = 0;
    core::uncover_stage();
    return 1;
}

}  // namespace quiz
