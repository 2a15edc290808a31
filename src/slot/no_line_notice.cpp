// "No line possible: next game!": a game whose third question is skipped
// (no line can be completed any more) says so, instead of going straight
// to a result that looks like a freeze.
#include "core/assets.h"
#include "core/notice.h"
#include "core/screen.h"
#include "slot/slot_state.h"
#include "slot/reels.h"

namespace slot {

namespace {

// About two seconds: the late stop of the last reel and a little after it.
constexpr int notice_frames = 120;
constexpr int notice_centre_x = 480;
constexpr int notice_top = 250;

}  // namespace

void announce_no_line() { slot::state.no_line_frames = notice_frames; }

void no_line_notice() {
    slot::State& m = slot::state;
    if (m.no_line_frames <= 0) return;
    --m.no_line_frames;
    draw_notice(notice_centre_x, core::screen.y_offset + notice_top, u"No line possible: next game!",
                core::assets.text_font[3]);
}

}  // namespace slot
