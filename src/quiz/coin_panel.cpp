// The balance at the top right, and below it the pay-out of a winning game.
#include "kit/kit.h"
#include "quiz/hub_pieces.h"
#include "quiz/quiz_state.h"
#include "core/assets.h"
#include "core/motion.h"
#include "core/stage_shake.h"

namespace quiz {

namespace {

// The slide runs over counter values 0..18: coin_panel counts quiz::state.coin_panel_counter up by
// one a frame while sliding in and down by one while sliding out.
constexpr int panel_in = 18;
constexpr int panel_travel = 170;
constexpr int payout_max_w = 170;
// With steps of 20 the width goes 0, 20, …, 140, 160, then snaps to 170.
constexpr int payout_snap_w = 150;  // from here the panel widens to its full width at once
constexpr int payout_step_w = 20;
constexpr int payout_text_margin = 40;

// Half the width of a coin count as drawn in Georgia 40.
int half_count_width(int count) {
    return GetDrawFormatStringWidthToHandle(core::assets.georgia_40, u"%d", count) / 2;
}

void draw_coin_panel(int b, int coins) {
    const core::Assets& a = core::assets;
    const int h = half_count_width(coins);
    const int sy = core::stage_shake.shake_y / 2;
    DrawGraph(2 * ((b - 240) / 18 - h - b) + 1220, 2 * ((269 - core::stage_shake.flash_offset) / 18 + sy) + 6, a.soukouaS, TRUE);
    DrawGraph(2 * (610 - h - b), 2 * sy + 6, a.soukoua, TRUE);
    DrawFormatStringToHandle(2 * (624 - h - b), 2 * sy + 20, a.white, a.georgia_40, u"%d", coins);
    DrawGraph(1254 - 2 * b, 2 * sy + 26, a.icon16x16, TRUE);
}

}  // namespace

void payout_panel(int on, int payout) {
    quiz::State& q = quiz::state;
    const auto widen = [&q] {
        // One frame of opening: 140 is below 150 and becomes 160; 160 is at or above 150 and
        // becomes 170, which then stays.
        q.payout_panel_width = q.payout_panel_width >= payout_snap_w ? payout_max_w : q.payout_panel_width + payout_step_w;
    };
    if (on) {
        q.payout_panel_frames = 0;
        widen();
    } else if (q.payout_panel_frames < quiz::payout_panel_linger) {
        widen();
        ++q.payout_panel_frames;
    } else if (q.payout_panel_width > 0) {
        // Closing takes 20 a frame and clamps at 0: 170, 150, …, 10, 0. Once it is 0, nothing more
        // is drawn.
        q.payout_panel_width = q.payout_panel_width > payout_step_w ? q.payout_panel_width - payout_step_w : 0;
    }
    const int w = q.payout_panel_width;
    if (w <= 0) return;
    const core::Assets& a = core::assets;
    const int h = half_count_width(payout);
    // The pay-out panel is only as wide as half the text plus 40. A payout text 60 wide gives h =
    // 30, so d = min(w, 70), and the panel stops growing visibly once w reaches 70.
    const int d = w < h + payout_text_margin ? w : h + payout_text_margin;
    const int f = core::stage_shake.flash_offset;
    DrawGraph(2 * ((d - 240) / 18 - d) + 960, 2 * ((229 - f) / 18 + f) + 86, a.soukouaS, TRUE);
    DrawGraph(960 - 2 * d, 2 * f + 86, a.soukoua, TRUE);
    DrawExtendGraph(980 - 2 * d, 2 * f + 96, 950, 160, a.winwin, TRUE);
    DrawFormatStringToHandle(988 - 2 * d, 2 * f + 100, a.white, a.georgia_40, u"%d", payout);
    DrawGraph(2 * (h - d) + 994, 2 * f + 106, a.icon16x16, TRUE);
}

void coin_panel(PanelMove move, const CoinFigures& figures) {
    int& c = quiz::state.coin_panel_counter;
    // PanelMove::hold changes neither the counter nor the offset.
    if (move == PanelMove::slide_in) {
        if (c < panel_in) ++c;
    } else if (move == PanelMove::slide_out) {
        // Already out: the pay-out panel waits for the next frame.
        if (c == 0) return;
        --c;
    }
    const int b = slide_int(c, 1, panel_in, 0, panel_travel);
    // A b of 0 draws no coin panel at all, yet the pay-out panel below still runs this frame.
    if (b > 0) draw_coin_panel(b, figures.coins);
    payout_panel(figures.won, figures.payout);
}

}  // namespace quiz
