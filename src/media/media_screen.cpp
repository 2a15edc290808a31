// Menu screen 333, after the set panel: a black mat fades in over the hub and
// the media folders are listed with their play modes until a key or a click
// outside the lists.
#include "quiz/panel.h"
#include "quiz/hub_pieces.h"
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
#include "media/media_library.h"
#include "media/media_lists.h"
#include "media/player.h"
#include "core/stage_cover.h"

namespace media {

namespace {

constexpr core::PanelSlide slide{};
constexpr int title_line_y = 2;

// Any answer key counts as a click outside the lists; one key click per press.
void read_keys() {
    media::State& m = media::state;
    if (!any_answer_key()) {
        m.screen_key_down = 0;
        return;
    }
    core::set_hit_code(hit::outside);
    if (!m.screen_key_down) request_key_click(1);
    m.screen_key_down = 1;
}

int close_screen() {
    media::State& m = media::state;
    core::PanelSlide::close(m.screen_delay, m.screen_level, m.screen_closing);
    m.screen_key_down = 0;
    leave_panel();
    return 1;
}

}  // namespace

int media_screen() {
    media::State& m = media::state;
    core::block_input();
    if (m.screen_closing) {
        if (m.screen_level <= 1) return close_screen();
        --m.screen_level;
    } else {
        quiz::set_next_page_marker(1);
        slide.open_step(m.screen_delay, m.screen_level);
    }
    if (m.screen_level > 0) core::cover_stage();
    core::draw_panel_dimming(m.screen_level);
    if (m.screen_level >= 1) {
        hit_test(hit_screen::media);
        read_keys();
        draw_media_lists();
        if (core::frame_input.hit_code == hit::outside) m.screen_closing = 1;
    }
    // Over the lists' panel: the title's descenders reach below its top edge.
    draw_title_line(core::assets.text_font[3], core::screen.y_offset + title_line_y);
    return 0;
}

int media_entry_exists(int kind, int k) {
    const media::Library& lib = media::state.libraries[kind];
    return k < lib.folder_count && lib.full_counts[k] > 0 ? 1 : 0;
}

void media_regions() {
    using namespace hit_regions;
    const int yo = core::screen.y_offset;
    for (int k = 0; k < media::screen_rows; ++k) {
        const int f = yo + 97 + 44 * k;
        const bool m = media_entry_exists(media::track_kind, k) != 0;
        const bool p = media_entry_exists(media::picture_kind, k) != 0;
        add(265, 315, f - 38, f + 12, m, 1001 + 10 * k, {279, f - 26, 301, f});
        add(315, 400, f - 38, f + 12, m, 1000 + 10 * k, {317, f - 32, 398, f + 6});
        add(400, 450, f - 38, f + 12, m, 1002 + 10 * k, {414, f - 26, 436, f});
        add(715, 765, f - 38, f + 12, p, 2001 + 10 * k, {729, f - 26, 751, f});
        add(765, 850, f - 38, f + 12, p, 2000 + 10 * k, {767, f - 32, 848, f + 6});
        add(850, 900, f - 38, f + 12, p, 2002 + 10 * k, {864, f - 26, 886, f});
    }
}

}  // namespace media
