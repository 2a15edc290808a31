// Menu screen 4: the statistics of the run and the nine questions asked last,
// one page each. Enter or a click on the page turns it; any other key closes.
#include "quiz/panel.h"
#include "avatar/avatar_rig.h"
#include "core/assets.h"
#include "avatar/avatar_state.h"
#include "core/hit_regions.h"
#include "core/input.h"
#include "core/panel_slide.h"
#include "question_bank/question_bank_state.h"
#include "quiz/quiz_state.h"
#include "core/screen.h"
#include "core/frame_input.h"
#include "kit/kit.h"
#include "quiz/results_parts.h"
#include "quiz/results_screen.h"
#include "core/stage_cover.h"

namespace quiz {

namespace {

// The avatar and its pet stand at the right of the results, facing them.
constexpr int results_avatar_x = 645;
constexpr int results_pet_x = 658;
constexpr int facing_left = -1;

constexpr core::PanelSlide slide{};
constexpr int page_count = 9;
constexpr int history_page = page_count;  // after the past questions, while a history has answers
constexpr int page_area = 3;
constexpr int close_corner_bottom = 15;

bool enter_down() {
    const char* keys = core::frame_input.key_state;
    return keys[DIK_RETURN] != 0 || keys[DIK_NUMPADENTER] != 0;
}

void close_results() {
    quiz::ResultsScreen& r = quiz::state.results;
    // The page's picture and sound stay loaded until the next visit replaces them.
    const int image = r.page_image;
    const int sound = r.page_sound;
    r = quiz::ResultsScreen{};
    r.page_image = image;
    r.page_sound = sound;
    leave_panel();
}

void open_or_close() {
    quiz::ResultsScreen& r = quiz::state.results;
    core::block_input();
    if (r.closing) {
        quiz::state.next_page_marker = 0;
        --r.open_progress;
    } else {
        slide.open_step(r.open_delay, r.open_progress);
        quiz::state.next_page_marker = slide.accepts_input(r.open_progress) ? 1 : 0;
    }
    if (r.open_progress > 0) {
        core::cover_stage();
        core::draw_panel_dimming(r.open_progress);
    }
}

// A page switch shrinks the window to nothing and grows it back to the
// opening's size; otherwise the window follows the opening.
void update_reveal() {
    quiz::ResultsScreen& r = quiz::state.results;
    if (!r.page_switch) {
        r.page_reveal = r.open_progress;
        return;
    }
    if (!r.reveal_bounced) {
        if (--r.page_reveal < 0) r.reveal_bounced = 1;
        return;
    }
    if (++r.page_reveal >= r.open_progress) {
        r.page_reveal = r.open_progress;
        r.page_switch = 0;
        r.reveal_bounced = 0;
    }
}

void start_page_switch() {
    quiz::ResultsScreen& r = quiz::state.results;
    r.page = (r.page + 1) % (history_page_ready() ? page_count + 1 : page_count);
    r.page_switch = 1;
    r.reveal_bounced = 0;
    r.page_reveal = 1;
}

void read_input() {
    quiz::ResultsScreen& r = quiz::state.results;
    const int code = core::frame_input.hit_code;
    const bool enter = enter_down();
    if ((any_answer_key() || code == hit::outside) && !enter && !r.closing) {
        request_key_click(1);
        r.closing = 1;
    }
    const bool turning = enter || code == page_area;
    if (turning && !r.page_switch) r.next_page_request = 1;
    if (!turning && r.next_page_request) {
        r.next_page_request = 0;
        start_page_switch();
    }
    if (code == hit::replay && !r.page_switch) r.replay_request = 1;
    if (code != hit::replay && r.replay_request) {
        r.replay_request = 0;
        PlaySoundMem(r.page_sound, DX_PLAYTYPE_BACK, TRUE);
    }
}

void draw_highlight() {
    const core::Rect& h = core::frame_input.hover_rect;
    if (h.y2 > close_corner_bottom) DrawExtendGraph(h.x1, h.y1, h.x2, h.y2, core::assets.mousescr, TRUE);
}

}  // namespace

int run_results_screen(int best_coins) {
    quiz::ResultsScreen& r = quiz::state.results;
    if (r.closing && r.open_progress == 1) {
        close_results();
        return 1;
    }
    open_or_close();
    update_reveal();
    if (r.open_progress > 0) {
        draw_results_frame(best_coins);
        if (r.page == history_page)
            draw_history_page();
        else
            draw_results_page();
        place_results_avatar();
        draw_standing_avatar(results_avatar_x, r.avatar_y, facing_left);
        draw_standing_pet(results_pet_x, r.pet_y, facing_left);
    }
    hit_test(hit_screen::results);
    if (slide.accepts_input(r.open_progress)) read_input();
    draw_highlight();
    return 0;
}

void results_regions() {
    using namespace hit_regions;
    const int yo = core::screen.y_offset;
    add(216, 413, yo + 361, yo + 416, quiz::state.results.page_has_sound != 0, hit::replay);
    add(40, 920, yo + 270, yo + 520, true, page_area, {688, yo + 438, 906, yo + 514});
}

}  // namespace quiz
